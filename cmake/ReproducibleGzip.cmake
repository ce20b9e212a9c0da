# Debian keeps manual pages and changelogs gzipped at the best compression,
# without the file's name and time in the header (-n), so that two builds of
# the same sources make the same package.
find_program(QUINTOR_GZIP gzip REQUIRED)

# quintor_gzip(<target> <file> <gzipped file>): builds <gzipped file> from
# <file> with every build, under the name <target>.
function(quintor_gzip Target Plain Gzipped)
  add_custom_command(
    OUTPUT ${Gzipped}
    COMMAND ${QUINTOR_GZIP} -9n -c ${Plain} > ${Gzipped}
    DEPENDS ${Plain}
    COMMENT "Compressing ${Gzipped}"
    VERBATIM)
  add_custom_target(${Target} ALL DEPENDS ${Gzipped})
endfunction()
