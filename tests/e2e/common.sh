# Shared by the end-to-end scripts: a fresh copy of the laid-out program folder in $folder,
# removed at the end, and small checks.

# Whether a file carries any write permission bit (root may write either way).
writable() { case "$(stat -c %A "$1")" in *w*) return 0 ;; *) return 1 ;; esac; }

# Copies the program folder given as $1 into a new temporary folder, without data files.
fresh_program_folder() {
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  cp -a "$1/." "$folder/"
  rm -f "$folder"/*.QIV
}

# Ends the test with a message, stopping QIV when it runs.
fail() { echo "$1"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
