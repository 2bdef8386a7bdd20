import { mailer, projectSettings } from '../_shared/env.ts';
import { project } from '../_shared/project.ts';
import { sendVerification } from './handler.ts';

const env = (name: string) => Deno.env.get(name);
Deno.serve(sendVerification(project(projectSettings(env)), mailer(env)));
