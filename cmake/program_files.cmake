# The files the game reads at run time, copied beside an executable at build time from their
# Debian packages, with their licences: today the font (engine/render/program_files.h).
set(ZR_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${ZR_FONT})
  message(FATAL_ERROR "${ZR_FONT} is missing: install fonts-dejavu-core (scripts/install-deps)")
endif()

function(zr_program_files target)
  set(dir $<TARGET_FILE_DIR:${target}>)
  add_custom_target(${target}_files
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}/licences"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZR_FONT} "${dir}/"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/doc/fonts-dejavu-core/copyright
            "${dir}/licences/fonts-dejavu-core.txt"
    VERBATIM)
  add_dependencies(${target} ${target}_files)
endfunction()
