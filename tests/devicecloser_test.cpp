// The closer of audio devices, on devices of the test's own that close when the test lets them.
#include "DeviceCloser.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A device whose close waits until the test lets it go on, and says so when it has closed.
class HeldDevice final : public AudioOutput {
public:
    HeldDevice(std::shared_future<void> letGo, std::vector<int>& closed, std::mutex& mutex, int id)
        : letGo_(std::move(letGo)), closed_(closed), mutex_(mutex), id_(id) {}
    ~HeldDevice() override {
        letGo_.wait();
        const std::scoped_lock lock(mutex_);
        closed_.push_back(id_);
    }
    HeldDevice(const HeldDevice&) = delete;
    HeldDevice& operator=(const HeldDevice&) = delete;

private:
    std::shared_future<void> letGo_;
    std::vector<int>& closed_;
    std::mutex& mutex_;
    int id_;
};

class Closer : public testing::Test {
protected:
    std::unique_ptr<AudioOutput> Device(int id) {
        return std::make_unique<HeldDevice>(letGo_, closed_, mutex_, id);
    }
    std::vector<int> Closed() {
        const std::scoped_lock lock(mutex_);
        return closed_;
    }

    std::promise<void> release_;
    std::shared_future<void> letGo_ = release_.get_future().share();
    std::mutex mutex_;
    std::vector<int> closed_;
};

TEST_F(Closer, ClosesOffTheCallersThreadAndSaysSoUntilItHasClosed) {
    DeviceCloser closer;
    closer.Close(Device(1)); // returns while the device still waits to close
    EXPECT_TRUE(closer.Closing());
    EXPECT_TRUE(Closed().empty());

    release_.set_value();
    closer.Finish();
    EXPECT_FALSE(closer.Closing());
    EXPECT_EQ(Closed(), std::vector<int>{1});
}

TEST_F(Closer, ANewCloseWaitsForTheLastOne) {
    DeviceCloser closer;
    closer.Close(Device(1));
    std::thread letGo([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release_.set_value();
    });
    closer.Close(Device(2));
    letGo.join();
    closer.Finish();
    EXPECT_EQ(Closed(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(closer.Closing());
}

TEST_F(Closer, GoingFinishesTheCloseUnderWay) {
    {
        DeviceCloser closer;
        closer.Close(Device(1));
        release_.set_value();
    }
    EXPECT_EQ(Closed(), std::vector<int>{1});
}

} // namespace
