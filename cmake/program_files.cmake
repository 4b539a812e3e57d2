# The files the game reads at run time, copied beside an executable at build time from their
# Debian packages, with their licences: today the font (engine/render/program_files.h). Beside
# them go the licences of the libraries compiled into the program from their headers.
set(ZR_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${ZR_FONT})
  message(FATAL_ERROR "${ZR_FONT} is missing: install fonts-dejavu-core (scripts/install-deps)")
endif()
# Debian packages whose licence travels with the program, each as licences/<package>.txt.
set(ZR_LICENSED_PACKAGES fonts-dejavu-core libcli11-dev nlohmann-json3-dev libstb-dev)
foreach(pkg ${ZR_LICENSED_PACKAGES})
  if(NOT EXISTS /usr/share/doc/${pkg}/copyright)
    message(FATAL_ERROR "/usr/share/doc/${pkg}/copyright is missing: install ${pkg} "
                        "(scripts/install-deps)")
  endif()
endforeach()

# Called once the target's output folder is settled.
function(zr_program_files target)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${target} BINARY_DIR)
  endif()
  set(font "${dir}/DejaVuSans.ttf")
  add_custom_command(OUTPUT "${font}"
    COMMAND ${CMAKE_COMMAND} -E copy ${ZR_FONT} "${font}"
    DEPENDS ${ZR_FONT}
    VERBATIM)
  set(files "${font}")
  foreach(pkg ${ZR_LICENSED_PACKAGES})
    set(licence "${dir}/licences/${pkg}.txt")
    add_custom_command(OUTPUT "${licence}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}/licences"
      COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/${pkg}/copyright "${licence}"
      DEPENDS /usr/share/doc/${pkg}/copyright
      VERBATIM)
    list(APPEND files "${licence}")
  endforeach()
  add_custom_target(${target}_files DEPENDS ${files})
  add_dependencies(${target} ${target}_files)
endfunction()
