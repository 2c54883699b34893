#pragma once

/// Mix-in for what reacts on one input layer only. It is registered with knButtonLayerSelector for as long as it lives.
class knButtonLayerListener {
public:
    knButtonLayerListener();
    knButtonLayerListener(const knButtonLayerListener&) = delete;
    knButtonLayerListener& operator=(const knButtonLayerListener&) = delete;
    virtual ~knButtonLayerListener();

    /// Told, whenever the current layer changes, whether it is now this one's.
    virtual void SetEnable(bool enable) = 0;

    int GetInputLayer() const { return _input_layer; }
    /// Set it in the frame in which the listener is made; later it counts only from the next change of layer on.
    void SetInputLayer(int layer) { _input_layer = layer; }

private:
    int _input_layer = 0;
};
