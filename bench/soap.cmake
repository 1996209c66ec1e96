# The soap game's shop, reward wheel and homing coins: frames with each on screen.
calmbox_bench(soap ${CMAKE_CURRENT_LIST_DIR}/soap/SoapShopBench.cpp DEPS scenes soap)
# The cutting: the slowest frames of dicing and of a level, and a steady frame.
calmbox_bench(soap_cutting ${CMAKE_CURRENT_LIST_DIR}/soap/SoapBench.cpp DEPS scenes soap)
