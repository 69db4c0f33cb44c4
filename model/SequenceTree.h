#pragma once
// The owning structure behind every list of the model: a doubly linked list
// of heap nodes (nodes never move, so pointers held by pickers and analyses
// stay valid until the node is deleted) threaded through a treap keyed by
// position. The treap gives the position of a node, the node at a position
// and O(log n) searches over per-subtree aggregates that a node type adds
// through a PullAggregates() member (called on a node whenever its subtree
// changed, children first).
#include <cstddef>
#include <cstdint>
#include <utility>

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

  // Links n (a new node) in front of before, or at the end when before is none.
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

  // Unlinks n; the caller frees it.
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

  // Frees every node.
  void Clear() {
    Node* n = First;
    while (n) {
      Node* next = n->Following;
      delete n;
      n = next;
    }
    Top = First = Last = nullptr;
  }

  // Relinks the tree as exactly the given nodes in this order, in O(n): the
  // nodes may be this tree's own and new ones; any node left out is no longer
  // owned by the tree.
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
      Node* lastPopped = nullptr;
      while (spine && spine->Priority < n->Priority) {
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
    PullSubtree(Top);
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

  // Post-order without recursion (a degenerate shape must not blow the stack).
  static void PullSubtree(Node* root) {
    Node* from = nullptr;
    Node* n = root;
    while (n) {
      if (from == n->Parent && n->Left) {
        from = n;
        n = n->Left;
      } else if ((from == n->Parent || (from && from == n->Left)) && n->Right) {
        from = n;
        n = n->Right;
      } else {
        Pull(n);
        if (n == root) break;
        from = n;
        n = n->Parent;
      }
    }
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
    Top = std::exchange(other.Top, nullptr);
    First = std::exchange(other.First, nullptr);
    Last = std::exchange(other.Last, nullptr);
    Seed = other.Seed;
  }

  Node* Top = nullptr;
  Node* First = nullptr;
  Node* Last = nullptr;
  std::uint32_t Seed = 2463534242u;
};

}  // namespace valdo
