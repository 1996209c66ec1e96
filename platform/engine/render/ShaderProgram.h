#pragma once
// A linked GL program built from shader bodies written once for GL 3.3 core and GLES 3:
// the version line and precision are a prelude chosen by the context. Internal to the
// renderer; needs a current context for every call, including destruction.
#include <string>
#include <string_view>

namespace cb {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure logs the compiler's message once, naming the program,
    // and returns false.
    bool build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, bool gles);
    bool valid() const { return program_ != 0; }
    void use() const;
    // -1 when the program has no such (active) uniform; GL ignores writes to -1.
    int uniform(const char* name) const;

private:
    void release();
    unsigned program_ = 0; // GL name
};

} // namespace cb
