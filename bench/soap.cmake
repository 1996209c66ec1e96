# The soap game's shop, reward wheel and homing coins: frames with each on screen.
calmbox_bench(soap ${CMAKE_CURRENT_LIST_DIR}/soap/SoapShopBench.cpp DEPS scenes soap)
