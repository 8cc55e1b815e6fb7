# Installs the build into a fresh prefix under WORK_DIR, checks the installed
# files, starts the installed game from an unrelated folder, then breaks the
# installed copy's scene to prove the game read the installed assets (and not
# the checkout it was built from).
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -P InstalledGame.cmake
set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

foreach(file bin/glintrun share/glintrun/scenes/game.json share/glintrun/scenes/arena.json
        share/glintrun/layout/objPosi.xml share/glintrun/lang/en.json
        share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
        share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Each hicolor PNG must be a PNG of its folder's size (width and height sit
# in the IHDR chunk at bytes 16..23).
foreach(size 48 64 128 256)
  set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "not installed: ${icon}")
  endif()
  file(READ ${icon} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 dimensions)
  math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" expected "${expected}")
  string(LENGTH "${expected}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(expected "${zeros}${expected}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${expected}${expected}")
    message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (header ${header})")
  endif()
endforeach()

function(run_installed expected_rc)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GLINTRUN_ASSETS
                          ${prefix}/bin/glintrun --headless --frames 5 --data ${WORK_DIR}/data
    WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "installed game exited ${rc}, expected ${expected_rc}:\n${out}\n${err}")
  endif()
  set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

run_installed(0)

file(REMOVE ${prefix}/share/glintrun/scenes/game.json)
run_installed(3)
string(FIND "${run_output}" "${prefix}/share/glintrun/scenes/game.json" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the broken installed scene is not named; the game read other assets:\n${run_output}")
endif()
