# Physics: the engine's physics step against Bullet and Box2D stepped directly on the same
# scene (200 dynamic 3D and 200 dynamic 2D bodies at rest), and a ray cast among them.
calmbox_bench(physics ${CMAKE_CURRENT_LIST_DIR}/physics/PhysicsStepBench.cpp DEPS physics PkgConfig::BULLET box2d::box2d)
