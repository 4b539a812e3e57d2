# The files the game reads at run time, copied beside an executable at build time from their
# Debian packages, with their licences: today the font (engine/render/program_files.h).
set(ZR_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(ZR_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright)
if(NOT EXISTS ${ZR_FONT})
  message(FATAL_ERROR "${ZR_FONT} is missing: install fonts-dejavu-core (scripts/install-deps)")
endif()

# Called once the target's output folder is settled.
function(zr_program_files target)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${target} BINARY_DIR)
  endif()
  set(font "${dir}/DejaVuSans.ttf")
  set(licence "${dir}/licences/fonts-dejavu-core.txt")
  add_custom_command(OUTPUT "${font}" "${licence}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}/licences"
    COMMAND ${CMAKE_COMMAND} -E copy ${ZR_FONT} "${font}"
    COMMAND ${CMAKE_COMMAND} -E copy ${ZR_FONT_LICENCE} "${licence}"
    DEPENDS ${ZR_FONT} ${ZR_FONT_LICENCE}
    VERBATIM)
  add_custom_target(${target}_files DEPENDS "${font}" "${licence}")
  add_dependencies(${target} ${target}_files)
endfunction()
