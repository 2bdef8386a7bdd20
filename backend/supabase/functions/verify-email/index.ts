import { projectSettings } from '../_shared/env.ts';
import { project } from '../_shared/project.ts';
import { verifyEmail } from './handler.ts';

Deno.serve(verifyEmail(project(projectSettings((name) => Deno.env.get(name)))));
