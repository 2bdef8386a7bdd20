import { defineConfig } from 'vitest/config';

// The real program under Xvfb, driven by WebKitWebDriver, against a local backend.
export default defineConfig({
  test: {
    include: ['tests/program/**/*.program.ts'],
    globalSetup: ['tests/program/globalSetup.ts'],
    environment: 'node',
    testTimeout: 120_000,
    hookTimeout: 900_000,
    fileParallelism: false,
  },
});
