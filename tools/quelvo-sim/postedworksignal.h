#pragma once
// A file descriptor that becomes readable whenever something is posted to the UI queue,
// from any thread (the automation listener's, the thread pool's): a reader that waits for
// typed input waits on it too, and runs the posted work at once.

class PostedWorkSignal {
public:
    PostedWorkSignal();
    ~PostedWorkSignal();
    PostedWorkSignal(const PostedWorkSignal&) = delete;
    PostedWorkSignal& operator=(const PostedWorkSignal&) = delete;

    // -1 when the signal could not be made.
    int fd() const { return m_fd; }
    // Makes the descriptor unreadable again until the next post.
    void clear() const;

private:
    int m_fd = -1;
};
