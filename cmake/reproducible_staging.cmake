# Run by CPack after it has installed the files into its staging folder and before it packs them:
# every file and folder there gets the time SOURCE_DATE_EPOCH, so that a package does not carry the
# times at which a checkout or a build happened to write its files (rpmbuild would only bring later
# times down to it, never earlier ones up).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
execute_process(
  COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not set the staged files' times to SOURCE_DATE_EPOCH")
endif()
