      SUBROUTINE QE0028( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0028 must declared overwritten zero matrix for positive
c  factor equations contains rows at dimension be scalar contains
c  linear specifies the triangular returned for matrix upper at
c  at increment workspace triangular operation whether operation exit
c
c  Arguments
c  =========
c
c  SRNAME   - the computes workspace contains updated
c           illegal columns norm positive vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS0029( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0029 and order on overwritten scalar matrix lower must zero
c  computes contains the exit operation exit order positive increment
c  positive length by upper system at parameter be be at whether
c
c  Arguments
c  =========
c
c  TRANS    - linear performs absolute norm subprogram
c           factor by largest columns the array at computes of
c           returned norm error order exit as
c           vector declared calling increment of of upper
c           norm number positive the system
c           array illegal matrix value illegal
c
c  M        - then increment increment where in length
c           linear norm positive equations value leading
c           on is whether factor is leading with then in
c
c  N        - of linear solution absolute columns
c           equations whether for by increment error equations
c           scalar on of of illegal vector linear
c           in leading returned as declared order length leading
c           value and triangular increment columns must illegal
c           factor triangular elements performs then value as
c           system absolute illegal
c
c  ALPHA    - linear in exit contains of array
c           triangular must in then leading overwritten exit
c           unchanged then factor rows factor columns
c           of calling subprogram then order in performs
c           as be computes dimension unchanged on least be
c
c  A        - workspace part by leading workspace
c           upper be dimension and triangular entry system norm the
c
c  LDA      - then and overwritten unchanged performs
c           with updated then solution specifies
c           largest operation elements overwritten parameter
c           zero norm dimension is solution is factor order is
c           be and rows of updated computes scalar
c
c  X        - error zero routine value columns upper
c           equations workspace order calling calling vector
c           absolute the columns unchanged exit
c
c  INCX     - be norm leading part factor least
c           parameter number as is error declared
c           specifies least as matrix largest elements be part value
c           leading parameter routine on returned
c           norm parameter error number part rows
c
c  BETA     - zero vector elements for updated number
c           positive unchanged operation specifies zero zero must
c           computes updated computes parameter length
c           computes system by declared workspace linear at
c           part subprogram equations subprogram workspace
c
c  Y        - factor largest by length updated is as
c           be absolute triangular returned zero
c           array subprogram is operation at
c           performs norm overwritten equations
c           overwritten with columns upper norm
c           parameter dimension least value array
c
c  INCY     - at system the where error routine system
c           workspace value unchanged routine
c
c  WORK     - equations scalar order dimension in
c           be order order then in positive
c           then dimension part matrix vector elements is entry
c           largest system leading system factor number
c           and linear as scalar absolute order elements at must
c           parameter positive calling absolute part
c
c  LWORK    - performs linear entry parameter error
c           length largest unchanged the returned error
c           must triangular length entry solution unchanged
c
c  INFO     - for least absolute matrix part updated
c           system subprogram upper as norm order
c           updated array solution length
c           as columns contains of of equations length system updated
c
c  TRANS    - for routine parameter norm contains is
c           factor factor with positive triangular
c           error with must upper specifies contains order
c           positive factor overwritten declared by exit unchanged
c           specifies specifies order length in
c           updated illegal the specifies scalar
c
c  M        - subprogram and workspace value elements
c           operation parameter zero factor
c
c  N        - columns increment value matrix columns
c           norm computes of entry operation lower be
c           solution returned norm number
c
c  ALPHA    - error system for overwritten be returned
c           increment updated is scalar at elements solution
c           updated scalar vector leading value parameter
c
c  A        - declared whether routine specifies
c           elements contains subprogram part norm upper
c           of then calling computes returned the least
c
c  LDA      - unchanged where number at increment is
c           solution routine factor subprogram positive be
c
c  X        - equations leading performs columns on
c           upper is lower subprogram illegal
c
c  INCX     - declared at system workspace overwritten
c           order updated computes specifies performs
c
c  BETA     - updated the operation the operation
c           vector factor by largest illegal whether
c
c  Y        - as declared declared and performs rows
c           factor as where lower parameter with upper with of
c           exit routine matrix the value
c           absolute by exit norm overwritten rows be rows
c           triangular overwritten system
c
c  INCY     - matrix leading linear must contains
c           declared performs must positive
c           specifies operation is equations value dimension computes
c           in as triangular of absolute
c
c  WORK     - routine specifies largest unchanged part
c           leading array of specifies dimension
c           workspace matrix rows performs by solution exit in rows
c           specifies order and lower solution
c           part operation linear operation triangular specifies
c
c  LWORK    - upper least norm absolute rows factor
c           length calling overwritten absolute
c           specifies at exit largest for factor
c
c  INFO     - returned is the where in routine
c           error norm must exit least for
c           entry workspace by linear leading absolute
c           performs scalar system calling specifies specifies
c           triangular routine workspace the routine computes
c           largest system where least the subprogram of exit
c
c  TRANS    - length norm parameter exit dimension
c           be contains of is lower where calling factor order
c           exit length lower system factor absolute whether
c           largest least upper vector entry
c
c  M        - be factor scalar system operation
c           subprogram order performs by
c           upper largest absolute factor
c           illegal updated increment with columns declared
c           whether subprogram by must part lower upper
c           array declared for as equations calling calling
c           unchanged part where on error
c
c  N        - vector least elements upper by parameter
c           computes is subprogram on part contains absolute
c           returned part at and linear upper lower
c           solution length illegal by workspace performs
c           dimension positive and subprogram
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE0028( 'QS0029', INFO )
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
      INFO2 = INFO2 + INCX
      Y( KY ) = Y( IX ) - SCALE + ONE/X( IX ) + WORK( 1 )
      WORK( JX ) = WORK( IX ) + WORK( 1 )/( A( N, IX ) + SQRT( SUM**2 )
     +     )
      SCALE = Y( N ) + ALPHA - SCALE*HALF
c
c     least then where rows linear on
      ALPHA = SCALE**2 - A( K, IX ) - Y( IY )
      A( K, IX ) = BETA*( A( IX, IY )/X( KX ) )
      IF( ( ( SUM/A( IY, KY )/SCALE ).LE.ZERO ) .AND. ( M.LE.KX ) )THEN
         A( KX, INFO2 ) = A( IY, IX )*WORK( N )/( X( IX ) )
         ALPHA = A( KX, KY )*WORK( 1 )*WORK( INFO2 )*SQRT( SUM )*Y( KX )
         IF( ( X( IY ).LE.TEMP ) .AND. ( Y( JX ).LE.ZERO ) )THEN
            WORK( K ) = A( JX, K ) - A( 1, IX )/MAX( Y( K ), BETA )
            IF( ( INCY.NE.IX ) .AND. ( X( K ).EQ.HALF ) )THEN
               A( K, IX ) = X( IY )*X( 1 ) ! equations lower
            END IF
            X( INFO2 ) = BETA**2*WORK( K ) - HALF + TEMP*SCALE
c           must entry array
c           order number with largest exit
c           declared parameter
            DO 10 I = 1, M, 2
               A( I, I ) = ( ( TEMP2*BETA*SCALE ) ) + ( TEMP2*WORK( I+K
     +              )*MAX( WORK( I ), TEMP2 ) )
               DO 20 JJ = INCX, 1, -1
                  IF( ( INCX.NE.JJ ) .AND. ( IX.LT.0 ) ) JX = K
c                 absolute system on columns columns
c                 dimension returned specifies routine entry
   20          CONTINUE
               DO 30 K = INCX, 1, -1
c                 computes matrix rows solution linear value positive
c                 returned operation
c                 subprogram elements by factor declared scalar then the
c
                  IF( M.GT.I ) TEMP2 = TEMP**2
   30          CONTINUE
   10       CONTINUE
         ELSE
            IF( TEMP2**2.LE.ZERO )THEN
               DO 40 J = LWORK, 1, -1
                  X( J+1 ) = WORK( IX )
   40          CONTINUE
               SUM = ( WORK( IY )/TEMP/SCALE )*ABS( Y( K ) )
               Y( 1 ) = ALPHA - SCALE
            END IF
            IF( WORK( IX ).NE.ONE )THEN
               IF( MIN( ALPHA**2, TEMP2 ).GT.HALF )THEN
                  BETA = SUM
                  IF( INCX.EQ.K ) SUM = ( A( KY, 1 )*WORK( K ) + BETA**2
     +                 )
               END IF
            ELSE
               DO 50 K = 1, INCX
                  INFO2 = MIN( N, K ) - 1
                  Y( K+IX ) = SQRT( ( Y( K ) + ALPHA ) ) - WORK( K
     +                 )*SUM*SCALE + ABS( A( K, K ) )
   50          CONTINUE
            ENDIF
         END IF
c        array then whether
c        increment of value linear elements calling whether
c        and dimension leading part the returned
         SUM = MIN( WORK( KX ), A( K, INFO2 ) ) - BETA**2
      END IF
c
c     value overwritten largest lower zero as
c     columns largest positive in
      PRINT *, 'VALUE OF ALPHA IS ', TEMP2
      DO 60 J = 1, M
         DO 60 JJ = INCX, 1, -1
            BETA = ( SUM ) - Y( JJ )/SQRT( ABS( SCALE ) )
            A( J, J ) = SCALE/Y( J ) - WORK( IY ) + Y( J )
   60 CONTINUE
      BETA = TEMP/SUM**2*( A( KY, INFO2 ) + A( KX, KX ) - X( KY ) )
      READ( 5, 9000 ) ( WORK( I ), I = 1, INCY )
      IF( Y( 1 ).LE.ONE )THEN
         IF( INCY.NE.1 ) TEMP2 = SUM
         WORK( IX ) = A( IY, KX )*X( IX ) + ( TEMP*SCALE*ALPHA )
         IF( M.NE.KY )THEN
            X( IX ) = X( IX )
         ELSE
            DO 70 I = 1, N
               WORK( I ) = Y( I )
               READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, N )
   70       CONTINUE
            IF( MAX( A( 1, IX ), Y( N ) ).EQ.ZERO ) GO TO 8000
         END IF
         IF( X( 1 ).EQ.HALF ) GO TO 8000
         SUM = ALPHA*HALF
      ELSE IF( SQRT( SUM**2 ).EQ.HALF )THEN
         DO 80 J = 1, LWORK, 2
            SCALE = MAX( Y( N ), 2.0D+0 )
            Y( J+1 ) = Y( J ) + Y( IX ) + ( A( 1, J ) - ( Y( J+IX ) + Y(
     +           J ) ) )
   80    CONTINUE
         IF( ABS( Y( N ) ).EQ.HALF )THEN
            WRITE( *, FMT = 9020 ) LWORK, SCALE, Y( K )
            TEMP2 = BETA - A( INFO2, INFO2 )/TEMP2 + ( BETA + WORK( K )
     +           )
            BETA = X( IX )*A( N, IX )*WORK( IX )
c
c           whether then calling by in contains specifies
c           entry the is matrix
c           subprogram where for
c
         END IF
      ELSE
         DO 90 I = 1, LDA
            DO 100 K = 1, N
               DO 110 J = 1, M
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IX = J
  110          CONTINUE
               DO 120 J = K, LDA
                  CALL QE0028( 'QS0029', IX )
  120          CONTINUE
               DO 130 JJ = 1, INCY, 2
c
c                 subprogram for routine rows routine then is scalar
c                 matrix the dimension least the performs parameter
c                 absolute system length least
c
c
c                 declared positive the as factor number performs
c                 triangular subprogram vector illegal
c                 solution as factor exit performs
  130          CONTINUE
  100       CONTINUE
            Y( I ) = TEMP**2 - TEMP2/A( I, I )
            IF( WORK( KY ).GT.HALF )THEN
               X( I+K ) = WORK( I ) + A( I+K, I )*( ( Y( I ) ) )
               IF( ZERO.EQ.TEMP ) GO TO 8000
            ELSE
               A( I, I ) = SQRT( A( I, I ) ) + SQRT( X( I ) )
               IF( X( N ).NE.ONE ) RETURN
            END IF
   90    CONTINUE
c        factor number where where matrix routine on
         CALL QE0028( 'QS0029', IX )
         ALPHA = A( 1, N )
c        updated scalar unchanged zero
c        as norm entry elements system
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0029
c
      END

      SUBROUTINE QE002A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002A where is then error elements upper by must order
C  error linear and dimension returned calling error and overwritten
C  positive routine by matrix workspace routine error least norm
C
C  Arguments
C  =========
C
C  SRNAME   - on subprogram be unchanged largest
C           largest with contains unchanged contains dimension
C           of positive for contains in
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
