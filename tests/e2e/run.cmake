cmake_minimum_required(VERSION 3.25)
# Runs modivane once for an end-to-end test and checks what it did: exit code, output, pictures.
# Variables: MODIVANE, PNGCHECK, WORK (fresh folder for this run), SCRIPTS (the scripts folder),
# ARGS ("|"-separated, {SCRIPTS} and {WORK} replaced), RC, STDOUT_RE, STDERR_RE,
# PNGS ("|"-separated file:width:height, relative to WORK).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

string(REPLACE "{SCRIPTS}" "${SCRIPTS}" ARGS "${ARGS}")
string(REPLACE "{WORK}" "${WORK}" ARGS "${ARGS}")
string(REPLACE "|" ";" args "${ARGS}")
set(command "${MODIVANE}" --data-dir "${WORK}/data" --documents-dir "${WORK}/documents" ${args})

if(DEFINED ENV{MDV_E2E_XVFB})
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    # The test's SKIP_REGULAR_EXPRESSION turns this line into a skip.
    message("SKIPPED: xvfb-run is not installed (package xvfb); the window smoke test needs it")
    return()
  endif()
  set(command "${XVFB_RUN}" -a -s "-screen 0 1024x768x24" ${command})
endif()

execute_process(COMMAND ${command}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 100)
message("--- stdout\n${out}--- stderr\n${err}---")
if(NOT "${rc}" STREQUAL "${RC}")
  message(FATAL_ERROR "exit code ${rc}, wanted ${RC}")
endif()
if(STDOUT_RE AND NOT out MATCHES "${STDOUT_RE}")
  message(FATAL_ERROR "stdout does not match: ${STDOUT_RE}")
endif()
if(STDERR_RE AND NOT err MATCHES "${STDERR_RE}")
  message(FATAL_ERROR "stderr does not match: ${STDERR_RE}")
endif()
if(PNGS)
  string(REPLACE "|" ";" pngs "${PNGS}")
  foreach(entry IN LISTS pngs)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 f)
    list(GET parts 1 w)
    list(GET parts 2 h)
    execute_process(COMMAND "${PNGCHECK}" "${WORK}/${f}" ${w} ${h} RESULT_VARIABLE prc OUTPUT_VARIABLE pout ERROR_VARIABLE pout)
    if(NOT prc EQUAL 0)
      message(FATAL_ERROR "${f}: ${pout}")
    endif()
    message("${f}: ${pout}")
  endforeach()
endif()
