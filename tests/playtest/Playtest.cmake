# Runs the playtest program and checks what its reports say.
# Usage: cmake -DPLAYTEST=<program> -DFOLDER=<scratch folder>
#        -DCASE=SameSeed|GoesOn|Campaign|DamagedSave|Endurance|LostRecord|CutOpening
#        [-DMINUTES=<the monkey's game minutes in the endurance case>] [-DQUIT=whole|<game minutes> for the campaign]
#        [-DWAY=missing|empty|damaged for a lost record] -P Playtest.cmake

# play(<name> <argument>...): runs it with a report in FOLDER/<name>.json, fails unless its status is success (or,
# for a name that starts with "failing", a failure; for one that starts with "lost", either), and reads the report's fields into <name>_<field> and what it
# printed into <name>_output.
function(play name)
    execute_process(COMMAND ${PLAYTEST} ${ARGN} --report ${FOLDER}/${name}.json
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(name MATCHES "^failing" AND NOT status EQUAL 1)
        message(FATAL_ERROR "playtest ${ARGN} ended with ${status}, not with a failure:\n${output}")
    elseif(NOT name MATCHES "^(failing|lost)" AND NOT status EQUAL 0 OR NOT status MATCHES "^[01]$")
        message(FATAL_ERROR "playtest ${ARGN} ended with ${status}:\n${output}")
    endif()
    file(READ ${FOLDER}/${name}.json report)
    foreach(field missions_done missions_total state_hash error_lines growing)
        string(JSON value GET "${report}" ${field})
        set(${name}_${field} "${value}" PARENT_SCOPE)
    endforeach()
    set(${name}_output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})

if(CASE STREQUAL "SameSeed")
    play(first --seed 11 --minutes 1)
    play(again --seed 11 --minutes 1)
    play(other --seed 12 --minutes 1)
    play(monkey --player monkey --seed 11 --minutes 0.5)
    play(monkeyAgain --player monkey --seed 11 --minutes 0.5)
    if(NOT first_state_hash STREQUAL again_state_hash OR NOT monkey_state_hash STREQUAL monkeyAgain_state_hash)
        message(FATAL_ERROR "One seed gave two states: ${first_state_hash} and ${again_state_hash}, "
                            "${monkey_state_hash} and ${monkeyAgain_state_hash}")
    endif()
    if(first_state_hash STREQUAL other_state_hash)
        message(FATAL_ERROR "Two seeds gave one state, ${first_state_hash}")
    endif()
elseif(CASE STREQUAL "GoesOn")
    # Quits in the middle of the first mission, then after it, in the middle of the merge tutorial, and goes on.
    play(interrupted --data-dir ${FOLDER}/data --minutes 0.02)
    play(first --data-dir ${FOLDER}/data --missions 1)
    play(inTutorial --data-dir ${FOLDER}/data --minutes 0.15)
    play(rest --data-dir ${FOLDER}/data --missions 6)
    if(NOT interrupted_missions_done EQUAL 0 OR NOT first_missions_done EQUAL 1)
        message(FATAL_ERROR "Expected 0 and then 1 mission, not ${interrupted_missions_done} and ${first_missions_done}")
    endif()
    if(NOT rest_missions_done EQUAL 6 OR rest_output MATCHES "claimed mission 1 ")
        message(FATAL_ERROR "The last run did not go on from where the others stopped:\n${rest_output}")
    endif()
elseif(CASE STREQUAL "Campaign")
    # The whole campaign from a new save (QUIT "whole"), or to its end from a save quit after QUIT game minutes.
    if(QUIT STREQUAL "whole")
        play(end --seed 3)
    else()
        play(opening --data-dir ${FOLDER}/data --seed 4 --minutes ${QUIT})
        play(end --data-dir ${FOLDER}/data --seed 4)
    endif()
    if(NOT end_missions_done EQUAL end_missions_total)
        message(FATAL_ERROR "The campaign ended after ${end_missions_done} missions:\n${end_output}")
    endif()
elseif(CASE STREQUAL "DamagedSave")
    # The game mends a damaged save, but the error that it logs fails the run, which still reports.
    play(first --data-dir ${FOLDER}/data --missions 1)
    file(WRITE ${FOLDER}/data/0_Storage/MiDm.bin "damaged")
    play(failingAfterDamage --data-dir ${FOLDER}/data --missions 1)
    if(failingAfterDamage_error_lines LESS 1 OR NOT failingAfterDamage_output MATCHES "MiDm.bin")
        message(FATAL_ERROR "The damaged save went unreported:\n${failingAfterDamage_output}")
    endif()
elseif(CASE STREQUAL "LostRecord")
    # From a save past the merge and upgrade lessons, each record in turn is lost with its last good copy, and the
    # campaign goes on through the next merge and upgrade missions. A lost place in the chain starts it over. What
    # the game logs about the loss may fail a run; only how far it got counts.
    play(opening --data-dir ${FOLDER}/opening --missions 8 --seed 1)
    foreach(record CDMo MeDm MiDm SUDm SetDmo UDMo XPMo TDoM DatabaseFile)
        file(REMOVE_RECURSE ${FOLDER}/${record})
        file(COPY ${FOLDER}/opening/ DESTINATION ${FOLDER}/${record})
        foreach(file ${record}.bin ${record}.bin.previous)
            set(path ${FOLDER}/${record}/0_Storage/${file})
            if(WAY STREQUAL "missing")
                file(REMOVE ${path})
            elseif(WAY STREQUAL "empty")
                file(WRITE ${path} "")
            else()
                file(WRITE ${path} "damaged")
            endif()
        endforeach()
        play(lost${record} --data-dir ${FOLDER}/${record} --missions 11 --seed 2)
        if(NOT lost${record}_missions_done EQUAL 11)
            message(FATAL_ERROR "With ${record} ${WAY}, the campaign stopped at ${lost${record}_missions_done}:\n"
                                "${lost${record}_output}")
        endif()
    endforeach()
elseif(CASE STREQUAL "CutOpening")
    # The opening is played in short runs, each quit after a few seconds of play, and the campaign goes on past the
    # missions that a restart could strand. One of them is quit just after the first of two follower upgrades, when the
    # rank allows no more of them.
    set(seed 0)
    foreach(cut 0.05 0.79 0.3 0.12 0.6 0.02 0.45 0.2 0.7 0.08 0.35 0.5 0.15 0.65 0.25 0.4 0.03 0.55 0.1 0.75)
        math(EXPR seed "${seed} + 1")
        play(cut --data-dir ${FOLDER}/cuts --minutes ${cut} --seed ${seed})
    endforeach()
    play(after --data-dir ${FOLDER}/cuts --missions 16 --seed 9)
    play(opening --data-dir ${FOLDER}/upgrade --missions 10 --seed 0)
    play(bought --data-dir ${FOLDER}/upgrade --missions 11 --minutes 0.05 --seed 0)
    play(quit --data-dir ${FOLDER}/upgrade --missions 11 --minutes 0.791 --seed 9)
    play(upgraded --data-dir ${FOLDER}/upgrade --missions 14 --seed 9)
    if(after_missions_done LESS 16 OR upgraded_missions_done LESS 14)
        message(FATAL_ERROR "Played in short runs, the campaign stopped at ${after_missions_done} and at "
                            "${upgraded_missions_done}:\n${after_output}\n${upgraded_output}")
    endif()
elseif(CASE STREQUAL "Endurance")
    # The monkey plays on from a save some missions in, long enough to tell growth from a steady state, and leaves a
    # save that the campaign takes up with all that the monkey did.
    play(opening --data-dir ${FOLDER}/data --missions 5)
    play(monkey --player monkey --seed 7 --data-dir ${FOLDER}/data --minutes ${MINUTES})
    if(NOT monkey_growing STREQUAL "[]")
        message(FATAL_ERROR "These counts grew: ${monkey_growing}\n${monkey_output}")
    endif()
    play(after --data-dir ${FOLDER}/data --missions ${monkey_missions_done})
    if(NOT after_missions_done EQUAL monkey_missions_done)
        message(FATAL_ERROR "The monkey left ${monkey_missions_done} missions done, the campaign found ${after_missions_done}")
    endif()
else()
    message(FATAL_ERROR "No case \"${CASE}\"")
endif()
