#pragma once
// Something that keeps what it derived from a transform's world matrix (a renderer's place in the
// ground grid) and would rather hear of a change than ask every frame. A watcher hears the first
// change (here or above) after the matrix was last brought up to date by LocalToWorld or
// WorldRevision: it asks for WorldRevision when it starts watching and when told, and so hears the
// next change too. It must not add or remove watchers while it is told.
namespace thornveil::engine {

class Transform;

class TransformWatcher {
 public:
  virtual void OnWorldStale(Transform& transform) = 0;

 protected:
  ~TransformWatcher() = default;

 private:
  friend class Transform;
  TransformWatcher* nextWatcher_ = nullptr;
};

}  // namespace thornveil::engine
