# Installs the desktop entry with the game's full installed path in its Exec line. Run by `cmake --install`, after the
# install code that sets MANDIBLE_BINDIR, MANDIBLE_DATADIR and MANDIBLE_ENTRY.
if(IS_ABSOLUTE "${MANDIBLE_BINDIR}")
    set(program "${MANDIBLE_BINDIR}/mandible")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${MANDIBLE_BINDIR}/mandible")
endif()
if(IS_ABSOLUTE "${MANDIBLE_DATADIR}")
    set(applications "${MANDIBLE_DATADIR}/applications")
else()
    set(applications "${CMAKE_INSTALL_PREFIX}/${MANDIBLE_DATADIR}/applications")
endif()

# Quoted, as the desktop entry format asks of a path with spaces or other reserved characters in it: inside the quotes
# a backslash goes before " ` $ and \, then the whole value escapes its backslashes once more, and % is doubled.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
file(READ "${MANDIBLE_ENTRY}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=\"${quoted}\"" entry "${entry}")
set(destination "$ENV{DESTDIR}${applications}/mandible.desktop")
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
