# The preference store: what a change costs the frame, what a file replacement costs the
# writer thread, and how long a change takes to reach the disk.
calmbox_bench(prefs ${CMAKE_CURRENT_LIST_DIR}/prefs/PrefsBench.cpp DEPS prefs)
