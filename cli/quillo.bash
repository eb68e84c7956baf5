# bash completion for quillo: its commands, each command's options (read
# from its own help, so they never fall behind), the values of --format and
# --paper, document kinds for answers, assemble and interview, and document
# numbers for export and restore (read from the package the command line
# names).

# The commands, from the list in `quillo help`.
_quillo_commands() {
  "$1" help 2>/dev/null | sed -n '/^Commands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }'
}

# The options of command $2: the option column of its help.
_quillo_options() {
  "$1" help "$2" 2>/dev/null | awk '/^ +-/ { sub(/^ +/, ""); sub(/  .*/, ""); print }' |
    grep -o -- '-[-a-z][a-z-]*'
}

# Column $2 of what `quillo $3...` lists.
_quillo_column() {
  local program=$1 column=$2
  shift 2
  "$program" "$@" 2>/dev/null | awk -v c="$column" '{ print $c }'
}

_quillo() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local program=${COMP_WORDS[0]} command='' i words=''
  local -a package=()
  # bash splits --option=value at the '=' (COMP_WORDBREAKS) into three words.
  [[ $prev == = ]] && prev=${COMP_WORDS[COMP_CWORD - 2]}
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i + 1]} == = ]]; then
      [[ ${COMP_WORDS[i]} == --package ]] && package=(--package "${COMP_WORDS[i + 2]}")
      ((i += 2))
      continue
    fi
    case ${COMP_WORDS[i]} in
      --package) package=(--package "${COMP_WORDS[i + 1]}") && ((i++)) ;;
      -*) ;;
      *) [[ -z $command ]] && command=${COMP_WORDS[i]} ;;
    esac
  done
  COMPREPLY=()
  case $prev in
    --package)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -d -- "$cur")
      return ;;
    -a | --answers | --answers-out | -o | --output)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return ;;
    --format)
      words='text pdf docx odt'
      [[ $command == assemble || $command == interview ]] && words='doc text pdf docx odt' ;;
    --paper) words='letter a4' ;;
    --save) return ;;  # a description, typed
    *)
      if [[ $cur == -* && -z $command ]]; then
        words='--help --version --package'
      elif [[ $cur == -* ]]; then
        words=$(_quillo_options "$program" "$command")
      else
        case $command in
          '' | help) words=$(_quillo_commands "$program") ;;
          answers | assemble | interview)
            words=$(_quillo_column "$program" 2 kinds "${package[@]}" | sed 's/\.qst$//') ;;
          export) words=$(_quillo_column "$program" 1 list "${package[@]}") ;;
          restore) words=$(_quillo_column "$program" 1 deleted "${package[@]}") ;;
          check)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return ;;
        esac
      fi ;;
  esac
  mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}

complete -F _quillo quillo
