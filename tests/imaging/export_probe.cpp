// Linked like the program (exported symbols, the imaging library) but calls nothing of
// AutoMeasurement: its members must reach the dynamic symbol table all the same.
int main()
{
    return 0;
}
