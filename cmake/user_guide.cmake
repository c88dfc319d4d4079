# Makes the German user's guide, for people who do not read man pages: the man page as an HTML page,
# rendered by mandoc, in German as the page says.
# Called as: cmake -DMANDOC=... -DMAN_PAGE=entfernungen.1 -DOUTPUT=anleitung.html -P this
execute_process(COMMAND ${MANDOC} -Thtml ${MAN_PAGE} OUTPUT_VARIABLE html RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mandoc could not render ${MAN_PAGE}")
endif()
string(REPLACE "<html>" "<html lang=\"de\">" html "${html}")
string(REPLACE "<title>ENTFERNUNGEN(1)</title>" "<title>entfernungen: Anleitung</title>" html
  "${html}")
file(WRITE ${OUTPUT} "${html}")
