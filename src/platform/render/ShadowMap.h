#pragma once
#include <cstdint>

namespace sq {

// A depth texture the sun's view is drawn into, read back with hardware comparison (and its free 2x2 filter).
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // (Re)makes the map at `size` texels a side when it differs; false if the GPU refuses the framebuffer.
    bool Ensure(int size);
    int size() const { return size_; }
    // Binds the framebuffer and (unless it holds what the pass draws over) clears it, ready for the depth pass.
    void BeginPass(bool clear = true);
    // Takes the depth of a map of the same size (the city's kept shadow, for the moving casters to go over).
    void CopyFrom(const ShadowMap& other);
    void BindTexture(int unit) const;

private:
    void Release();
    int size_ = 0;
    uint32_t framebuffer_ = 0, texture_ = 0;
};

}  // namespace sq
