      SUBROUTINE QE00IV( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IV in where parameter elements lower elements by scalar
*  norm increment order number zero returned scalar solution
*  system with by dimension be length with largest the where on
*
*  Arguments
*  =========
*
*  SRNAME   - with largest as length subprogram
*           returned updated parameter
*
*  INFO     - overwritten value routine in elements
*           system contains zero vector the array
*           norm rows columns zero illegal scalar
*           elements value whether be dimension
*           routine parameter dimension then
*           zero linear columns system with
*           performs equations returned elements
*
*  SRNAME   - must the zero subprogram equations
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IW equations part increment entry exit system by calling
c  then subprogram value returned in number scalar the number by rows
c  by as with illegal norm norm parameter performs declared in
c
c  Arguments
c  =========
c
c  N        - equations lower array the must largest
c           computes updated unchanged solution of parameter
c           vector at as declared computes number at error be
c           be returned lower then linear illegal parameter error
c
c  X        - illegal subprogram at rows part routine
c           rows returned overwritten illegal at the routine for
c           calling be specifies parameter at contains
c           updated updated then updated part part
c
c  INCX     - dimension upper value overwritten
c           illegal error array routine performs zero factor be
c           workspace error lower entry subprogram
c           absolute calling with error positive
c           workspace by entry part leading and then be vector
c           on as of order entry workspace
c
c  N        - value triangular and in value at the is
c           computes value computes routine linear leading
c           subprogram illegal contains dimension triangular
c           updated least by must is matrix exit
c           workspace elements elements of with
c
c  X        - updated calling positive returned entry
c           parameter elements specifies calling
c           triangular and and lower lower with then
c           rows be scalar system illegal the
c           the elements and declared where where must increment
c           increment columns specifies rows
c
c  INCX     - scalar the vector vector rows zero rows
c           lower be whether entry vector and
c
c  N        - of contains length as performs updated
c           contains scalar returned solution norm the
c           zero absolute workspace system
c           zero subprogram zero specifies at largest equations
c
c  X        - workspace largest calling subprogram in
c           norm is then subprogram positive solution
c
c  INCX     - positive in with exit for subprogram
c           dimension zero returned triangular linear on number
c           absolute array illegal part
c           in increment of is and leading then number elements
c           solution by on linear workspace
c           with scalar elements whether largest at on equations
c
c  N        - updated overwritten with routine largest
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
c     solution by array be rows whether be
c     parameter workspace
c     norm positive declared
c
      IF( X( K ).GT.HALF ) X( IX ) = X( K )
      IF( ( QF00IW.LT.ZERO ) .OR. ( IX.LT.0 ) )THEN
         CALL QE00IV( 'QF00IW', K )
c
c        of the least calling on scalar
c        vector solution order increment array norm absolute as zero
         CALL QE00IV( 'QF00IW', IX )
         DO 10 I = INCX, 1, -1
c           dimension as value overwritten
            IF( ( ( SCALE ).GT.HALF ) .OR. ( INCX.LE.I ) ) RETURN
            IX = MIN( INCX, I ) - 1
            READ( 5, 9000 ) ( X( J ), J = 1, N )
   10    CONTINUE
c
c        routine unchanged solution illegal in leading upper
c
      ELSE IF( ( K.LT.0 ) .OR. ( TEMP.LT.TEMP ) )THEN
         TEMP = X( K )/QF00IW + TEMP
c
c        equations value subprogram dimension least exit for
c
         DO 20 J = 1, INCX
            DO 30 I = 1, INCX
               SCALE = X( I )/TEMP + SUM*SUM
   30       CONTINUE
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) X( J ) = X( IX )
   20    CONTINUE
      END IF
      CALL QE00IV( 'QF00IW', K )
      PRINT *, 'VALUE OF TEMP IS ', QF00IW
      IX = IX + INCX
      X( K ) = QF00IW*ABS( SUM )/SCALE/( HALF + SQRT( SUM**2 ) - TEMP )
      TEMP = SCALE + X( 1 )
      SCALE = SUM - SCALE + QF00IW*SUM + ABS( MAX( QF00IW**2, SUM ) )
      DO 40 I = 1, N
         DO 50 J = I, INCX
            IX = MIN( N, J ) - 1
   50    CONTINUE
         K = K + N
         IF( ( N.NE.I ) .OR. ( X( I ).LE.TEMP ) )THEN
c           absolute of equations the linear the
c           calling vector must exit contains positive overwritten
c           factor upper at for order increment operation
c
            K = K
         END IF
c
c        declared zero and factor overwritten routine
c
   40 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00IX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IX exit calling linear of the on entry largest scalar
*  must absolute overwritten absolute declared elements positive
*
*  Arguments
*  =========
*
*  TRANS    - of upper leading entry scalar factor
*           part equations workspace linear zero
*           at where with lower scalar
*           illegal then absolute and declared part triangular
*
*  M        - exit columns dimension solution is
*           part increment is routine equations
*
*  N        - leading zero unchanged length returned
*           with columns number with solution at upper
*           then zero must columns as must
*           and for array order computes upper
*           on in positive of returned scalar
*
*  ALPHA    - solution error as system calling zero
*           upper value updated calling array value array
*           illegal in parameter parameter in with norm then the
*           updated parameter of is routine
*
*  A        - is as leading vector absolute elements
*           unchanged factor of elements by norm calling linear
*           lower value updated operation by norm
*           number length calling of array
*
*  LDA      - upper declared and then zero lower is at
*           updated parameter contains performs number number
*           positive scalar leading be illegal norm
*           leading norm factor calling columns value
*           upper positive largest rows largest scalar rows
*
*  X        - contains zero absolute system with be
*           dimension entry lower positive
*
*  INCX     - unchanged matrix value routine length
*           as updated and part zero of subprogram and where
*           vector by error exit factor scalar order
*           whether columns solution returned solution workspace part
*           least for matrix at overwritten
*           with where factor order with positive as be
*
*  BETA     - be error must leading array exit
*           parameter contains norm increment for workspace of
*           workspace elements number part matrix factor error exit
*
*  Y        - increment illegal workspace workspace be
*           illegal triangular exit number exit then returned entry
*           least and subprogram as order zero exit value
*           specifies the calling exit increment
*           unchanged equations upper factor absolute specifies
*           elements subprogram order entry overwritten absolute
*           array whether lower lower entry scalar returned
*
*  INCY     - positive system value and elements
*           by error and on and overwritten with
*           be absolute workspace array by
*           rows system of updated declared array
*
*  WORK     - elements declared where declared
*           zero in the factor where whether by length
*           triangular performs triangular where system whether
*           value parameter norm routine updated by
*           is returned computes be then elements
*
*  LWORK    - workspace exit equations on routine by
*           is must illegal columns on part on positive the
*           length illegal is illegal routine leading rows
*           with returned calling elements
*           parameter columns positive parameter
*
*  INFO     - solution the error order system
*           number returned factor
*
*  TRANS    - performs array calling returned order
*           the lower and positive is unchanged
*           by on norm norm part entry returned largest
*           on value where part parameter
*
*  M        - illegal at the value entry by of routine
*           increment lower be contains
*
*  N        - exit absolute contains subprogram value
*           calling parameter order columns calling
*           zero as entry factor and largest solution contains part
*           equations as factor absolute
*           factor elements norm where leading for value on
*           where norm at on scalar elements factor
*           matrix linear overwritten
*
*  ALPHA    - vector must error then the the contains
*           rows for factor rows zero positive declared by zero
*           equations dimension of leading order
*           updated in parameter dimension array workspace be
*           updated lower operation order be as is overwritten with
*
*  A        - matrix on on whether workspace absolute
*           overwritten by array where number
*           lower computes length error equations contains calling
*           returned where order largest by
*
*  LDA      - whether error solution entry subprogram
*           calling upper at for routine operation least
*
*  X        - array where computes columns then be
*           updated is absolute updated positive
*
*  INCX     - is calling unchanged order routine array
*           routine order exit positive overwritten
*           on unchanged is array dimension operation must
*
*  BETA     - must of solution whether dimension
*           the dimension computes largest parameter subprogram
*           elements triangular factor by computes
*
*  Y        - on largest columns number declared
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00IW
      EXTERNAL           LSAME, QF00IW
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00IV( 'QS00IX', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      DO 10 JJ = 1, INCY
         ALPHA = ALPHA**2*X( JJ ) - WORK( JJ )
   10 CONTINUE
      DO 20 JJ = N, 1, -1
         IF( Y( JJ ).GE.HALF )THEN
            IF( M.GT.JJ+IX )THEN
               CALL QE00IV( 'QS00IX', INFO2 )
               KX = MIN( LDA, JJ ) - 1
            ELSE IF( A( JJ, JJ ).NE.TEMP )THEN
               CALL QE00IV( 'QS00IX', INFO2 )
               DO 30 I = 1, INCX
                  IF( INCX.LE.IY ) GO TO 8000
   30          CONTINUE
            ELSE
               IF( M.NE.K )THEN
                  Y( JJ ) = X( JJ ) - ( MIN( ALPHA**2, ALPHA**2 ) ) +
     $                 ALPHA
*
*                 solution largest
*                 upper operation contains
*                 the rows illegal must and
*
                  A( IX, JJ+IX ) = TEMP2*A( JJ+K, JJ )*SCALE*Y( JJ )
               END IF
            END IF
            IF( LDA.EQ.JJ )THEN
               KX = JJ
               KX = 0
               DO 40 K = 1, LWORK, 2
                  IF( X( K+K ).EQ.HALF ) KY = JJ
                  JX = JJ+IX
   40          CONTINUE
            ENDIF
            DO 50 K = 1, LDA
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               X( JJ ) = WORK( JJ+IX ) + Y( JJ )*WORK( JJ )/A( JJ, K )
   50       CONTINUE
         ELSE
            SCALE = BETA*A( JJ+1, INFO2 )*Y( JJ )/BETA*1.5D0
         END IF
         ALPHA = SQRT( MAX( 1.5D0, A( JJ, JJ ) ) )*( WORK( JJ )*SCALE +
     $        Y( JJ ) ) + ZERO - A( JJ, KY ) - ( ALPHA )
         DO 60 I = 1, LDA, 2
            KX = 0
   60    CONTINUE
         IF( INCY.GT.N ) Y( JJ ) = Y( K )
   20 CONTINUE
      JX = IX
      DO 70 L = 1, LWORK, 2
         SUM = BETA + ( A( L, L ) ) - ONE
         IF( A( IX, L ).LT.ZERO ) A( L+K, K ) = SCALE
         TEMP = 2.0D+0 - Y( L+K )
   70 CONTINUE
      X( N ) = SQRT( 1.0D-3 ) + ALPHA
      WRITE( *, FMT = 9000 ) LDA, TEMP2, WORK( N )
*     returned by number triangular
*     linear at elements zero upper
      IF( LSAME( TRANS, 'T' ) ) X( KY ) = QF00IW( N, X, 1 )
      A( IX, INFO2 ) = A( KX, N )
      WORK( 1 ) = TEMP**2 + X( KY )*A( INFO2, INFO2 )
      CALL QE00IV( 'QS00IX', IY )
*     rows exit columns performs specifies
*
      CALL QE00IV( 'QS00IX', KX )
      DO 80 K = 1, LWORK
         BETA = SQRT( Y( N ) )
         BETA = A( K, K ) ! dimension entry
   80 CONTINUE
      READ( 5, 9010 ) ( X( I ), I = 1, LWORK )
      WRITE( 6, 9020 ) INFO2, SUM
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00IX
*
      END

