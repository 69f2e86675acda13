# Appends the JSON value in ITEM to the list LIST of the JSON object in FILE.
# Usage: cmake -DFILE=... -DLIST=... -DITEM=... -P append_to_list.cmake
file(READ "${FILE}" json)
file(READ "${ITEM}" item)
string(JSON length LENGTH "${json}" "${LIST}")
string(JSON json SET "${json}" "${LIST}" ${length} "${item}")
file(WRITE "${FILE}" "${json}\n")
