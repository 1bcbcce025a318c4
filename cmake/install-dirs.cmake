# Run by the install before it writes anything, with quorvath_bindir and
# quorvath_man1dir set to the directories that it installs into, relative to
# the prefix or absolute.
#
# The manifest that the uninstall reads lists one path a line, and CMake cuts
# each path at a ";" on the way there: under such a prefix the uninstall
# would remove files that the install never wrote. Every directory is
# checked before any is made, so that nothing is written then.
#
# Directories that the install makes on the way would have the caller's
# umask: under 077 a new share/man/man1 would be closed to every other user,
# and so would the pages that other packages put there later. They are made
# here first and opened to all to read and search. Only those bits are
# added: group write and the setgid bit that a group-shared prefix hands
# down stay as the umask and the parent give them. Directories that exist
# are left as they are.

function(quorvath_install_dir var dir)
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  set(dir "$ENV{DESTDIR}${dir}")
  # CMake reads a "\" in a path as a "/", here and where it installs the
  # files, so that under such a prefix they would go elsewhere. This must be
  # seen before the path is cleaned up below, which makes it a "/".
  if(dir MATCHES "[\\]")
    message(FATAL_ERROR "Cannot install in '${dir}': CMake would read the "
                        "'\\' it holds as a '/' and install elsewhere. Choose "
                        "a prefix without one.")
  endif()
  get_filename_component(dir "${dir}" ABSOLUTE)
  if(dir MATCHES "[;\n]")
    message(FATAL_ERROR "Cannot install in '${dir}': the list of installed "
                        "files that the uninstall reads would cut its paths at "
                        "the ';' or line break it holds. Choose a prefix "
                        "without one.")
  endif()
  set(${var}
      "${dir}"
      PARENT_SCOPE)
endfunction()

# Parents first, up to the root or wherever a parent stops changing, whatever
# path it is given.
function(quorvath_make_dir dir)
  if(IS_DIRECTORY "${dir}")
    return()
  endif()
  get_filename_component(parent "${dir}" DIRECTORY)
  if(NOT parent STREQUAL "" AND NOT parent STREQUAL dir)
    quorvath_make_dir("${parent}")
  endif()
  file(MAKE_DIRECTORY "${dir}")
  # The path is absolute, so chmod cannot take it for an option; a "--"
  # would be taken for a file under POSIXLY_CORRECT.
  execute_process(COMMAND chmod u+rwx,go+rx "${dir}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Cannot open '${dir}' to all to read")
  endif()
endfunction()

quorvath_install_dir(bindir "${quorvath_bindir}")
quorvath_install_dir(man1dir "${quorvath_man1dir}")
quorvath_make_dir("${bindir}")
quorvath_make_dir("${man1dir}")
