# Sourced by the tests that drive a program on an X server.
# wait_for <tries of 0.1 s> <command...>: until the command succeeds.
wait_for() {
  local tries="$1"
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
