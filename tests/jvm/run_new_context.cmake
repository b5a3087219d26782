# A phone's pause and rotation with a real GL surface (tests/jvm/java/PhoneHost --gl): the first
# heart operation is played into; at 12 s the context is destroyed and a new one made, and the
# picture at 12.3 s must be the headless game's at 12.3 s; at 12.4 s the surface turns to
# 1024 x 768, and the picture at 12.6 s must be the headless game's of a 576 x 768 frame between
# black bars. A second run loses the context at 40.5 s, while the marker line is being drawn
# on the chest: the picture at 40.55 s keeps the line drawn so far.
# Run: cmake -DHOST=phone-host -DGAME=pretend-surgery -DCOMPARE=png_compare -DSCRIPT=phase1.txt
#      -DWORK=dir -P run_new_context.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}${err}")
  endif()
  message(STATUS "${what}: ${out}")
endfunction()
set(play --script ${SCRIPT} --until 12.7)
run("the headless game" ${GAME} --headless --frame 768x1024 --seed 1 --store ${WORK}/a.json
    ${play} --screenshot 12.3:${WORK}/headless-portrait.png)
run("the headless game, 576x768" ${GAME} --headless --frame 576x768 --seed 1
    --store ${WORK}/b.json ${play} --screenshot 12.6:${WORK}/headless-narrow.png)
run("the phone host" ${HOST} --gl --frame 768x1024 --store ${WORK}/phone.properties ${play}
    --new-context-at 12 --screenshot 12.3:${WORK}/phone-portrait.png --surface-at 12.4:1024x768
    --screenshot 12.6:${WORK}/phone-landscape.png)
run("after the new context" ${COMPARE} ${WORK}/phone-portrait.png ${WORK}/headless-portrait.png)
run("on the turned surface" ${COMPARE} ${WORK}/phone-landscape.png ${WORK}/headless-narrow.png
    224 0 576 768)

set(painting --script ${SCRIPT} --until 40.6)
run("the headless game, painting" ${GAME} --headless --frame 768x1024 --seed 1
    --store ${WORK}/c.json ${painting} --screenshot 40.55:${WORK}/headless-painting.png)
run("the phone host, painting" ${HOST} --gl --frame 768x1024 --store ${WORK}/phone2.properties
    ${painting} --new-context-at 40.5 --screenshot 40.55:${WORK}/phone-painting.png)
run("a drawing kept through the new context" ${COMPARE} ${WORK}/phone-painting.png
    ${WORK}/headless-painting.png)
