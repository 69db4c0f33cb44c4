#pragma once
// The owning structure behind every list of the model: a doubly linked list
// of nodes (nodes never move, so pointers held by pickers and analyses stay
// valid until the node is deleted) threaded through a treap keyed by
// position. The treap gives the position of a node, the node at a position
// and O(log n) searches over per-subtree aggregates that a node type adds
// through a PullAggregates() member (called on a node whenever its subtree
// changed, children first).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>
#include <vector>

namespace valdo {

template <class Node>
class SequenceTree;

template <class Node>
class SequenceNode {
 private:
  friend class SequenceTree<Node>;
  Node* Left = nullptr;
  Node* Right = nullptr;
  Node* Parent = nullptr;
  Node* Following = nullptr;
  Node* Preceding = nullptr;
  std::uint32_t Size = 1;
  std::uint32_t Priority = 0;
};

// The nodes of one list, in chunks that the list owns: one allocation for
// many nodes, freed slots reused, and the whole list freed chunk by chunk in
// memory order rather than node by node.
template <class Node>
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  NodePool(NodePool&& other) noexcept { Take(other); }
  NodePool& operator=(NodePool&& other) noexcept {
    if (this != &other) {
      Clear();
      Take(other);
    }
    return *this;
  }
  ~NodePool() { Clear(); }

  Node* New() {
    if (FreeSlots) {
      void* slot = FreeSlots;
      FreeSlots = *std::launder(static_cast<void**>(FreeSlots));
      Node* n = new (slot) Node();
      SetLive(n, true);
      return n;
    }
    if (Chunks.empty() || Chunks.back().Used == Chunks.back().Capacity) Grow();
    Chunk& c = Chunks.back();
    std::size_t i = c.Used++;
    Node* n = new (c.Memory + i * sizeof(Node)) Node();
    c.Live[i / 64] |= std::uint64_t{1} << (i % 64);
    return n;
  }

  void Delete(Node* n) {
    SetLive(n, false);
    n->~Node();
    FreeSlots = new (static_cast<void*>(n)) void*(FreeSlots);
  }

  // Destroys every node, in memory order.
  void Clear() {
    for (Chunk& c : Chunks) {
      for (std::size_t i = 0; i < c.Used; ++i) {
        if (c.Live[i / 64] >> (i % 64) & 1) reinterpret_cast<Node*>(c.Memory + i * sizeof(Node))->~Node();
      }
      ::operator delete(c.Memory);
    }
    Chunks.clear();
    ByAddress.clear();
    FreeSlots = nullptr;
  }

 private:
  static constexpr std::size_t FirstChunk = 16;
  static constexpr std::size_t LargestChunk = 4096;

  struct Chunk {
    std::byte* Memory;
    std::size_t Capacity;
    std::size_t Used;
    std::vector<std::uint64_t> Live;
  };

  using ChunkStart = std::pair<const std::byte*, std::size_t>;

  static bool StartsAfter(const std::byte* at, const ChunkStart& chunk) {
    return std::less<const std::byte*>()(at, chunk.first);
  }

  // Everything that can fail is allocated before anything changes.
  void Grow() {
    std::size_t capacity = Chunks.empty() ? FirstChunk : std::min(Chunks.back().Capacity * 2, LargestChunk);
    if (Chunks.size() == Chunks.capacity()) Chunks.reserve(2 * Chunks.size() + 1);
    if (ByAddress.size() == ByAddress.capacity()) ByAddress.reserve(2 * ByAddress.size() + 1);
    std::vector<std::uint64_t> live((capacity + 63) / 64);
    auto* memory = static_cast<std::byte*>(::operator new(capacity * sizeof(Node)));
    Chunks.push_back(Chunk{memory, capacity, 0, std::move(live)});
    auto at = std::upper_bound(ByAddress.begin(), ByAddress.end(), memory, StartsAfter);
    ByAddress.insert(at, {memory, Chunks.size() - 1});
  }

  void SetLive(const Node* n, bool live) {
    const auto* at = reinterpret_cast<const std::byte*>(n);
    auto it = std::upper_bound(ByAddress.begin(), ByAddress.end(), at, StartsAfter);
    Chunk& c = Chunks[std::prev(it)->second];
    std::size_t i = static_cast<std::size_t>(at - c.Memory) / sizeof(Node);
    std::uint64_t bit = std::uint64_t{1} << (i % 64);
    c.Live[i / 64] = live ? c.Live[i / 64] | bit : c.Live[i / 64] & ~bit;
  }

  void Take(NodePool& other) {
    Chunks = std::move(other.Chunks);
    ByAddress = std::move(other.ByAddress);
    FreeSlots = std::exchange(other.FreeSlots, nullptr);
    other.Chunks.clear();
    other.ByAddress.clear();
  }

  std::vector<Chunk> Chunks;
  std::vector<ChunkStart> ByAddress;  // ascending
  void* FreeSlots = nullptr;
};

template <class Node>
class SequenceTree {
 public:
  SequenceTree() = default;
  SequenceTree(const SequenceTree&) = delete;
  SequenceTree& operator=(const SequenceTree&) = delete;
  SequenceTree(SequenceTree&& other) noexcept { Take(other); }
  SequenceTree& operator=(SequenceTree&& other) noexcept {
    if (this != &other) {
      Clear();
      Take(other);
    }
    return *this;
  }
  ~SequenceTree() { Clear(); }

  Node* Head() const { return First; }
  Node* Tail() const { return Last; }
  Node* Root() const { return Top; }
  std::size_t Count() const { return Top ? Top->Size : 0; }

  static Node* Next(const Node* n) { return n ? n->Following : nullptr; }
  static Node* Previous(const Node* n) { return n ? n->Preceding : nullptr; }
  static Node* LeftOf(const Node* n) { return n->Left; }
  static Node* RightOf(const Node* n) { return n->Right; }
  static Node* ParentOf(const Node* n) { return n->Parent; }
  static std::size_t SizeOf(const Node* n) { return n ? n->Size : 0; }

  // A new node, owned by the list but not yet linked; throws std::bad_alloc
  // when memory is exhausted.
  Node* Make() { return Nodes.New(); }

  // Frees a node of Make that was never linked.
  void Discard(Node* n) { Nodes.Delete(n); }

  // Links n (a node of Make) in front of before, or at the end when before is none.
  void InsertBefore(Node* n, Node* before) {
    n->Left = n->Right = n->Parent = nullptr;
    n->Size = 1;
    n->Priority = NextPriority();
    n->PullAggregates();
    if (Top == nullptr) {
      Top = First = Last = n;
      n->Following = n->Preceding = nullptr;
      return;
    }
    if (before == nullptr) {
      Attach(n, Last, false);
      n->Preceding = Last;
      n->Following = nullptr;
      Last->Following = n;
      Last = n;
    } else {
      if (before->Left == nullptr) {
        Attach(n, before, true);
      } else {
        Attach(n, before->Preceding, false);
      }
      n->Preceding = before->Preceding;
      n->Following = before;
      if (before->Preceding) {
        before->Preceding->Following = n;
      } else {
        First = n;
      }
      before->Preceding = n;
    }
    PullPath(n->Parent);
    while (n->Parent && n->Priority > n->Parent->Priority) RotateUp(n);
  }

  // Unlinks and frees n.
  void Remove(Node* n) {
    Erase(n);
    Nodes.Delete(n);
  }

  // Unlinks n, which stays owned by the list (to be linked again).
  void Erase(Node* n) {
    while (n->Left && n->Right) {
      RotateUp(n->Left->Priority > n->Right->Priority ? n->Left : n->Right);
    }
    Node* child = n->Left ? n->Left : n->Right;
    Node* parent = n->Parent;
    if (child) child->Parent = parent;
    ReplaceChild(parent, n, child);
    PullPath(parent);
    if (n->Preceding) {
      n->Preceding->Following = n->Following;
    } else {
      First = n->Following;
    }
    if (n->Following) {
      n->Following->Preceding = n->Preceding;
    } else {
      Last = n->Preceding;
    }
    n->Left = n->Right = n->Parent = n->Following = n->Preceding = nullptr;
  }

  // Frees every node, linked or not.
  void Clear() {
    Nodes.Clear();
    Top = First = Last = nullptr;
  }

  // Relinks the tree as exactly the given nodes of Make, in this order, in O(n).
  template <class Range>
  void Rebuild(const Range& nodes) {
    Top = First = Last = nullptr;
    // Cartesian tree by priority over the sequence: the right spine on a stack.
    Node* spine = nullptr;  // the deepest node of the right spine
    for (Node* n : nodes) {
      n->Left = n->Right = n->Parent = nullptr;
      n->Size = 1;
      n->Priority = NextPriority();
      n->Preceding = Last;
      n->Following = nullptr;
      if (Last) {
        Last->Following = n;
      } else {
        First = n;
      }
      Last = n;
      // A node leaves the spine with its subtree complete.
      Node* lastPopped = nullptr;
      while (spine && spine->Priority < n->Priority) {
        Pull(spine);
        lastPopped = spine;
        spine = spine->Parent;
      }
      if (lastPopped) {
        n->Left = lastPopped;
        lastPopped->Parent = n;
      }
      if (spine) {
        spine->Right = n;
        n->Parent = spine;
      } else {
        Top = n;
      }
      spine = n;
    }
    for (; spine; spine = spine->Parent) Pull(spine);
  }

  // Recomputes the aggregates from n up to the root after a change of n.
  static void PullPath(Node* n) {
    for (; n; n = n->Parent) Pull(n);
  }

  // Position of n in the list, from 0.
  static std::size_t Rank(const Node* n) {
    std::size_t rank = SizeOf(n->Left);
    for (; n->Parent; n = n->Parent) {
      if (n == n->Parent->Right) rank += SizeOf(n->Parent->Left) + 1;
    }
    return rank;
  }

  // The node at a position from 0, or none past the end.
  Node* At(std::size_t index) const {
    Node* n = Top;
    while (n) {
      std::size_t left = SizeOf(n->Left);
      if (index < left) {
        n = n->Left;
      } else if (index == left) {
        return n;
      } else {
        index -= left + 1;
        n = n->Right;
      }
    }
    return nullptr;
  }

 private:
  static void Pull(Node* n) {
    n->Size = 1 + SizeOf(n->Left) + SizeOf(n->Right);
    n->PullAggregates();
  }

  void Attach(Node* n, Node* parent, bool asLeft) {
    n->Parent = parent;
    if (asLeft) {
      parent->Left = n;
    } else {
      parent->Right = n;
    }
  }

  void ReplaceChild(Node* parent, Node* old, Node* replacement) {
    if (parent == nullptr) {
      Top = replacement;
    } else if (parent->Left == old) {
      parent->Left = replacement;
    } else {
      parent->Right = replacement;
    }
  }

  // Lifts x over its parent; the subtree keeps its content, so only the two
  // nodes need their aggregates again.
  void RotateUp(Node* x) {
    Node* p = x->Parent;
    Node* g = p->Parent;
    if (x == p->Left) {
      p->Left = x->Right;
      if (x->Right) x->Right->Parent = p;
      x->Right = p;
    } else {
      p->Right = x->Left;
      if (x->Left) x->Left->Parent = p;
      x->Left = p;
    }
    p->Parent = x;
    x->Parent = g;
    ReplaceChild(g, p, x);
    Pull(p);
    Pull(x);
  }

  std::uint32_t NextPriority() {
    Seed ^= Seed << 13;
    Seed ^= Seed >> 17;
    Seed ^= Seed << 5;
    return Seed;
  }

  void Take(SequenceTree& other) {
    Nodes = std::move(other.Nodes);
    Top = std::exchange(other.Top, nullptr);
    First = std::exchange(other.First, nullptr);
    Last = std::exchange(other.Last, nullptr);
    Seed = other.Seed;
  }

  NodePool<Node> Nodes;
  Node* Top = nullptr;
  Node* First = nullptr;
  Node* Last = nullptr;
  std::uint32_t Seed = 2463534242u;
};

}  // namespace valdo
