import type { MagnetApi } from '../api/messagesApi';
import type { MagnetGroup } from '../model/magnetGroup';
import { StateStore } from './stateStore';

export interface MagnetState {
  groups: readonly MagnetGroup[];
  /** Until the first load has finished. */
  loading: boolean;
  errorText: string | null;
  newName: string;
  /** A create, add, remove or delete is running. */
  busy: boolean;
}

const errorText = (e: unknown): string => (e instanceof Error ? e.message : String(e));

/** The magnet groups dialog; one store per opening. */
export class MagnetStore extends StateStore<MagnetState> {
  private disposed = false;

  constructor(private readonly api: MagnetApi) {
    super({ groups: [], loading: true, errorText: null, newName: '', busy: false });
  }

  /** The dialog opened (again, under React's development double mount): load the list. */
  open(): Promise<void> {
    this.disposed = false;
    return this.load();
  }

  dispose(): void {
    this.disposed = true;
  }

  async load(): Promise<void> {
    try {
      const groups = await this.api.listMagnetGroups();
      if (!this.disposed) this.set({ groups, errorText: null, loading: false });
    } catch (e) {
      if (!this.disposed) this.set({ errorText: errorText(e), loading: false });
    }
  }

  setNewName(name: string): void {
    this.set({ newName: name });
  }

  create(): Promise<void> {
    const name = this.state.newName.trim();
    if (name === '') return Promise.resolve();
    return this.change(async () => {
      await this.api.createMagnetGroup(name);
      if (!this.disposed) this.set({ newName: '' });
    });
  }

  addMember(groupId: string, memberId: string): Promise<void> {
    if (memberId === '') return Promise.resolve();
    return this.change(() => this.api.addMagnetMember(groupId, memberId));
  }

  removeMember(groupId: string, memberId: string): Promise<void> {
    return this.change(() => this.api.removeMagnetMember(groupId, memberId));
  }

  deleteGroup(groupId: string): Promise<void> {
    return this.change(() => this.api.deleteMagnetGroup(groupId));
  }

  /** One change at a time; a success reloads the list, a failure shows its text. */
  private async change(run: () => Promise<void>): Promise<void> {
    if (this.state.busy || this.disposed) return;
    this.set({ busy: true });
    try {
      await run();
      await this.load();
    } catch (e) {
      if (!this.disposed) this.set({ errorText: errorText(e) });
    } finally {
      if (!this.disposed) this.set({ busy: false });
    }
  }
}
