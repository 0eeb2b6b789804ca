#!/usr/bin/env bash
# Checks a pack as a modder would without animal-lint: animal-check once per
# animal file of FOLDER, with the description of the same name when there is
# one. run_bench.sh times animal-lint on the folder against this loop.
#
#   bench/check_each.sh ANIMAL_CHECK FOLDER
set -u
checker=$1
folder=$2
for animal in "$folder"/*.uca; do
  description=${animal%.uca}.txt
  if [ -f "$description" ]; then
    "$checker" "$animal" "$description"
  else
    "$checker" "$animal"
  fi
done
