// Profile engine tests follow.
