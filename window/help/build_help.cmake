# Builds Quorin.chm from the help project with chmcmd.
# Variables: CHMCMD, SOURCE_DIR (the help pages), WORK_DIR, OUTPUT.
# chmcmd writes the archive into its current folder, and on a missing page
# exits non-zero leaving an empty file behind, which must not be shipped.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${SOURCE_DIR}/Quorin.hhp ${SOURCE_DIR}/Japanese.htm DESTINATION ${WORK_DIR})
execute_process(COMMAND ${CHMCMD} --no-html-scan Quorin.hhp
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(archive ${WORK_DIR}/Quorin.chm)
set(size 0)
if(EXISTS ${archive})
  file(SIZE ${archive} size)
endif()
if(NOT result EQUAL 0 OR size EQUAL 0)
  file(REMOVE ${archive} ${OUTPUT})
  message(FATAL_ERROR "chmcmd could not build Quorin.chm (exit ${result}):\n${output}")
endif()
file(COPY_FILE ${archive} ${OUTPUT})
