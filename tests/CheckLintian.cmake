# Makes the Debian package of the build folder, as `cpack -G DEB` does there,
# into a scratch folder of its own and has lintian check it: any error or
# warning fails, informational tags are shown and pass. Without lintian the
# test is skipped (tools/install-deps.sh installs it).
#
#   cmake -DCPACK_COMMAND=<cpack> -DBUILD_DIR=<build folder>
#         -DPACKAGE_DIR=<scratch folder> -P CheckLintian.cmake

find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message("Skipped: lintian is not installed")
  return()
endif()

# The scratch folder holds cpack's staging tree too; it goes again at the end.
file(REMOVE_RECURSE ${PACKAGE_DIR})
execute_process(
  COMMAND ${CPACK_COMMAND} -G DEB -B ${PACKAGE_DIR} --config ${BUILD_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${BUILD_DIR}
  RESULT_VARIABLE packed
  OUTPUT_VARIABLE cpack_log
  ERROR_VARIABLE cpack_log)
file(GLOB packages ${PACKAGE_DIR}/*.deb)
list(LENGTH packages package_count)
if(NOT packed EQUAL 0 OR NOT package_count EQUAL 1)
  file(REMOVE_RECURSE ${PACKAGE_DIR})
  message(FATAL_ERROR "cpack did not make one package (is the build complete?):\n${cpack_log}")
endif()

execute_process(
  COMMAND ${LINTIAN} --display-info --fail-on error,warning ${packages}
  RESULT_VARIABLE checked
  OUTPUT_VARIABLE report
  ERROR_VARIABLE lintian_errors)
file(REMOVE_RECURSE ${PACKAGE_DIR})
message("${report}${lintian_errors}")
# Tags are reported one a line as "<E|W|I|...>: <package>: <tag> ...".
if(NOT checked EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian finds errors or warnings in the package")
endif()
