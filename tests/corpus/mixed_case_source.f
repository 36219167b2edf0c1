C     Mixed-case source of the kind editors with auto-capitalisation
C     leave behind: Keywords and names in any mixture of cases.
      Subroutine Jacobi(A,b,x,n,Tol,MaxIt,Iters)
      Integer n,MaxIt,Iters,i,j
      Double Precision A(n,n),b(n),x(n),Tol
      Double Precision Sum,Diff,xNew(100)
      Do 30 Iters=1,MaxIt
         Diff=0.0d0
         Do 20 i=1,n
            Sum=b(i)
            Do 10 j=1,n
               If (j .Ne. i) Sum=Sum-A(i,j)*x(j)
   10       Continue
            xNew(i)=Sum/A(i,i)
            Diff=Max(Diff,Abs(xNew(i)-x(i)))
   20    Continue
         Do 25 i=1,n
   25    x(i)=xNew(i)
         If (Diff .Lt. Tol) Then
            Return
         Else If (Iters .Eq. MaxIt) Then
            Call Warn(Iters)
         End If
   30 Continue
      End
      subroutine Warn(k)
      integer k
      Write(6,100) k
  100 Format(' NO CONVERGENCE AFTER',I6,' SWEEPS')
      END
