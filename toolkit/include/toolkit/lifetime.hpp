#pragma once

namespace toolkit {

// Tells code that runs program code whether the object it belongs to outlived
// the call, since an action may destroy the very object that runs it. The
// object holds a LIFETIME; the caller keeps a WATCH on its stack meanwhile.
class LIFETIME {
  public:
    class WATCH {
      public:
        explicit WATCH(LIFETIME& lifetime) : lifetime_(&lifetime), outer_(lifetime.innermost_) {
            lifetime.innermost_ = this;
        }
        WATCH(const WATCH&) = delete;
        WATCH& operator=(const WATCH&) = delete;
        ~WATCH() {
            if (lifetime_ != nullptr) {
                lifetime_->innermost_ = outer_;
            }
        }

        // The object is gone: nothing of it may be touched any more.
        bool has_ended() const { return lifetime_ == nullptr; }

      private:
        friend class LIFETIME;

        LIFETIME* lifetime_;
        // The watch that was innermost before this one; watches end in reverse order.
        WATCH* outer_;
    };

    LIFETIME() = default;
    LIFETIME(const LIFETIME&) = delete;
    LIFETIME& operator=(const LIFETIME&) = delete;
    ~LIFETIME() {
        for (WATCH* watch = innermost_; watch != nullptr; watch = watch->outer_) {
            watch->lifetime_ = nullptr;
        }
    }

  private:
    WATCH* innermost_ = nullptr;
};

}  // namespace toolkit
