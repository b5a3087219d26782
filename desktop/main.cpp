// pretend-surgery: the desktop build's entry point (the shell arrives next).
int main() {
  return 0;
}
