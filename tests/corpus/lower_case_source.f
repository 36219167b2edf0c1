c     a routine written entirely in lower case: the power method for
c     the dominant eigenvalue of a square matrix.
      subroutine power(a,n,lda,x,y,lambda,tol,maxit,iter)
      integer n,lda,maxit,iter,i,j,k
      double precision a(lda,n),x(n),y(n),lambda,tol,old,s
      lambda=0.0d0
      do 50 k=1,maxit
         iter=k
         old=lambda
         do 20 i=1,n
            s=0.0d0
            do 10 j=1,n
               s=s+a(i,j)*x(j)
   10       continue
            y(i)=s
   20    continue
         lambda=0.0d0
         do 30 i=1,n
            if(abs(y(i)).gt.abs(lambda)) lambda=y(i)
   30    continue
         if(lambda.eq.0.0d0) return
         do 40 i=1,n
            x(i)=y(i)/lambda
   40    continue
         if(abs(lambda-old).le.tol*abs(lambda)) then
            return
         else if(k.eq.maxit) then
            iter=-1
         end if
   50 continue
      end
