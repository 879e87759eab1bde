# Writes tmtool's manual page from the tool's own help, so that a new command is in the page as
# soon as it is registered: the summary of `tmtool --help`, then each command's `--help`.
#   cmake -DTOOL=path/to/tmtool -DOUTPUT=tmtool.1 -DVERSION=x.y.z -P ToolManPage.cmake

# Help text in roff, kept as printed: backslashes escaped, a line starting with a dot or an
# apostrophe made plain text.
function(roff_verbatim text result)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${result} ".PP\n.nf\n${text}.fi\n" PARENT_SCOPE)
endfunction()

function(tool_help result)
    execute_process(COMMAND ${TOOL} ${ARGN} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "tmtool ${ARGN} --help failed: ${status}")
    endif()
    set(${result} "${help}" PARENT_SCOPE)
endfunction()

tool_help(summary)
string(REGEX MATCHALL "\n  [a-z]+ " entries "${summary}")
set(commands)
foreach(entry ${entries})
    string(STRIP "${entry}" name)
    list(APPEND commands ${name})
endforeach()
if(NOT commands)
    message(FATAL_ERROR "tmtool --help names no command")
endif()

roff_verbatim("${summary}" summary_roff)
set(page ".TH TMTOOL 1 \"\" \"Tallowmere ${VERSION}\" \"User Commands\"
.SH NAME
tmtool \\- the Tallowmere engine on the command line
.SH SYNOPSIS
.B tmtool
.I COMMAND
.RI [ ARGS... ]
.SH DESCRIPTION
.B tmtool
packs and checks card catalogues, prints cards, shows the settings, and shows, exports,
checks and reports deck files, as the Tallowmere programs do.
${summary_roff}.SH COMMANDS
")
foreach(command ${commands})
    tool_help(help ${command})
    roff_verbatim("${help}" help_roff)
    string(APPEND page ".SS \"tmtool ${command}\"\n${help_roff}")
    # A command made of sub-commands lists them indented under its usage; each one's own help,
    # when it has more to say than the list, follows.
    if(help MATCHES "^Usage: tmtool ${command} SUBCOMMAND")
        string(REGEX MATCHALL "\n  [a-z][a-z-]+ " subentries "${help}")
        foreach(subentry ${subentries})
            string(STRIP "${subentry}" sub)
            tool_help(subhelp ${command} ${sub})
            if(NOT subhelp STREQUAL help)
                roff_verbatim("${subhelp}" subhelp_roff)
                string(APPEND page ".SS \"tmtool ${command} ${sub}\"\n${subhelp_roff}")
            endif()
        endforeach()
    endif()
endforeach()
string(APPEND page ".SH SEE ALSO
.BR tallowmere (1),
.BR parlwick (1),
.BR quorrel (1)
")
file(WRITE ${OUTPUT} "${page}")
