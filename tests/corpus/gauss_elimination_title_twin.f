C=======================================================================
C     GAUSS ELIMINATION WITH PARTIAL PIVOTING
C
C     SOLVES A*X = B FOR ONE RIGHT-HAND SIDE.  A IS OVERWRITTEN BY ITS
C     TRIANGULAR FACTOR, B BY THE SOLUTION.  INFO = K WHEN THE K-TH
C     PIVOT IS ZERO.
C=======================================================================
      Subroutine Gausel(A,Lda,N,B,Info)
      Integer Lda,N,Info
      Double Precision A(Lda,*),B(*)
      Integer I,J,K,Ip
      Double Precision Pivot,T,Factor
C
      Info=0
      Do 40 K=1,N-1
C        FIND THE PIVOT ROW
         Ip=K
         Pivot=Abs(A(K,K))
         Do 10 I=K+1,N
            If(Abs(A(I,K)).Gt.Pivot) Then
               Pivot=Abs(A(I,K))
               Ip=I
            End If
   10    Continue
         If(Pivot.Eq.0.0D0) Then
            Info=K
            Return
         End If
C        INTERCHANGE ROWS K AND IP
         If(Ip.Ne.K) Then
            Do 20 J=K,N
               T=A(K,J)
               A(K,J)=A(Ip,J)
               A(Ip,J)=T
   20       Continue
            T=B(K)
            B(K)=B(Ip)
            B(Ip)=T
         End If
C        ELIMINATE BELOW THE DIAGONAL
         Do 30 I=K+1,N
            Factor=A(I,K)/A(K,K)
            A(I,K)=Factor
            Do 25 J=K+1,N
               A(I,J)=A(I,J)-Factor*A(K,J)
   25       Continue
            B(I)=B(I)-Factor*B(K)
   30    Continue
   40 Continue
      If(A(N,N).Eq.0.0D0) Then
         Info=N
         Return
      End If
C     BACK SUBSTITUTION
      Do 60 I=N,1,-1
         T=B(I)
         Do 50 J=I+1,N
            T=T-A(I,J)*B(J)
   50    Continue
         B(I)=T/A(I,I)
   60 Continue
      Return
      End
