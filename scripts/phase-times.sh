# Sourced by the scripts: `phase NAME command...` runs the command and records its wall-clock
# time and the CPU time its processes used; `phase_report` prints the table.
phase_rows=()
phase_ticks=$(getconf CLK_TCK)

# User and system CPU ticks of the script's finished children (fields 16 and 17 of its stat);
# $$, as a command substitution runs in a subshell of its own.
phase_child_ticks() {
  awk '{ print $16, $17 }' "/proc/$$/stat"
}

phase() {
  local name=$1
  shift
  local start before after status=0
  start=$(date +%s.%N)
  before=$(phase_child_ticks)
  "$@" || status=$?
  after=$(phase_child_ticks)
  phase_rows+=("$(awk -v n="$name" -v s="$start" -v e="$(date +%s.%N)" -v b="$before" -v a="$after" \
    -v t="$phase_ticks" 'BEGIN { split(b, x, " "); split(a, y, " ");
      printf "%-8s %8.1f %9.1f %9.1f", n, (e - s) / 60, (y[1] - x[1]) / t / 60, (y[2] - x[2]) / t / 60 }')")
  return "$status"
}

phase_report() {
  echo
  echo "phase    wall min  user min   sys min"
  printf '%s\n' "${phase_rows[@]}"
}
