# Reads NEWS.md, the one changelog, and writes the two that the packages need from it: the Debian
# changelog (packaging/changelog) and the RPM %changelog (packaging/rpm-changelog), both in the
# build folder. It also sets ENTFERNUNGEN_MAINTAINER and ENTFERNUNGEN_RELEASE_DATE (the newest
# version's date, YYYY-MM-DD, which the man page shows), and stops the configuration when NEWS.md's
# newest version is not the project's version, so that the two cannot drift apart.

# The packages' maintainer, who signs each changelog entry.
set(ENTFERNUNGEN_MAINTAINER "Die Entwickler von entfernungen <entfernungen@example.org>")

# day_of_week(YEAR MONTH DAY RESULT): "Sun" to "Sat", by Zeller's congruence.
function(day_of_week year month day result)
  if(month LESS 3)
    math(EXPR month "${month} + 12")
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR century "${year} / 100")
  math(EXPR in_century "${year} % 100")
  math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${in_century} + ${in_century} / 4 \
    + ${century} / 4 + 5 * ${century}) % 7")
  # Zeller counts from Saturday.
  set(names Sat Sun Mon Tue Wed Thu Fri)
  list(GET names ${h} name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS.md news_lines ENCODING UTF-8)
set(debian "")
set(rpm "")
set(entry_version "")
set(first_version "")
# Closes the entry read so far: its Debian trailer line.
macro(end_entry)
  if(entry_version)
    string(APPEND debian "\n -- ${ENTFERNUNGEN_MAINTAINER}  ${entry_debian_date}\n")
  endif()
endmacro()
foreach(line IN LISTS news_lines)
  if(line MATCHES "^## ([0-9.]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    end_entry()
    set(entry_version ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_2})
    # Without leading zeros, which math() would take for octal.
    math(EXPR month "1${CMAKE_MATCH_3} - 100")
    math(EXPR day "1${CMAKE_MATCH_4} - 100")
    if(NOT first_version)
      set(first_version ${entry_version})
      set(ENTFERNUNGEN_RELEASE_DATE "${year}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
    endif()
    day_of_week(${year} ${month} ${day} weekday)
    math(EXPR month_index "${month} - 1")
    list(GET month_names ${month_index} month_name)
    set(entry_debian_date
      "${weekday}, ${CMAKE_MATCH_4} ${month_name} ${year} 12:00:00 +0000")
    if(debian)
      string(APPEND debian "\n")
      string(APPEND rpm "\n")
    endif()
    string(APPEND debian "entfernungen (${entry_version}) unstable; urgency=low\n\n")
    string(APPEND rpm "* ${weekday} ${month_name} ${CMAKE_MATCH_4} ${year} ${ENTFERNUNGEN_MAINTAINER}"
      " - ${entry_version}-1\n")
  elseif(entry_version AND line MATCHES "^- (.*)$")
    string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
    string(APPEND rpm "- ${CMAKE_MATCH_1}\n")
  elseif(entry_version AND line MATCHES "^  (.*)$")
    string(APPEND debian "    ${CMAKE_MATCH_1}\n")
    string(APPEND rpm "  ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
end_entry()

if(NOT first_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR
    "NEWS.md's newest version is '${first_version}', the project's is ${PROJECT_VERSION}")
endif()
# Written through a copy that changes only when the text does, so nothing is rebuilt for nothing.
foreach(kind changelog rpm-changelog)
  if(kind STREQUAL "changelog")
    file(WRITE ${PROJECT_BINARY_DIR}/packaging/${kind}.new "${debian}")
  else()
    file(WRITE ${PROJECT_BINARY_DIR}/packaging/${kind}.new "${rpm}")
  endif()
  configure_file(${PROJECT_BINARY_DIR}/packaging/${kind}.new ${PROJECT_BINARY_DIR}/packaging/${kind}
    COPYONLY)
endforeach()
