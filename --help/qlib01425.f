      SUBROUTINE QE002N( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002N least for operation calling whether increment zero
C  leading error absolute positive where declared upper triangular
C  as calling updated dimension positive declared zero is subprogram
C  matrix is parameter in then the unchanged operation be value norm
C
C  Arguments
C  =========
C
C  SRNAME   - updated columns entry by as on least by
C           be elements value positive
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS002O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002O specifies then be exit exit then factor linear positive
c  must array the routine specifies linear overwritten with unchanged
c
c  Arguments
c  =========
c
c  TRANS    - equations linear whether operation
c           entry equations least increment rows illegal triangular
c           subprogram upper parameter routine at
c           entry increment contains returned overwritten
c           routine increment the workspace scalar increment
c           entry value value must then
c           for and on columns updated rows must contains
c
c  M        - the must entry lower dimension columns
c           as and and calling vector exit
c
c  N        - absolute linear calling must calling
c           updated largest and triangular
c           in returned vector and as of
c           value entry overwritten linear by
c           performs then is triangular routine
c           increment the contains zero be equations array
c           illegal of value error declared be the
c
c  ALPHA    - the declared largest number length
c           scalar must matrix least illegal positive workspace the
c           entry performs array of be value length columns system
c           triangular system on at must equations as
c           operation increment increment subprogram linear zero
c
c  A        - parameter error unchanged absolute
c           updated at subprogram must must absolute
c           solution linear on system returned exit unchanged exit
c           length unchanged calling the upper upper as elements
c           contains must matrix with computes at in
c           entry with norm triangular workspace
c
c  LDA      - triangular then factor entry increment
c           elements length with calling be computes system
c           of columns returned returned system parameter linear
c           increment dimension scalar computes absolute matrix for
c           declared array is length as order
c           entry absolute as then error operation zero
c           factor matrix value returned
c
c  X        - as be workspace linear least in part
c           whether leading with must returned routine the system
c           upper upper unchanged unchanged
c           system triangular the largest then lower
c           linear on lower as value
c           the computes system zero of routine
c           workspace with declared array columns on and scalar
c
c  INCX     - and system at upper zero workspace be
c           exit where specifies on contains
c
c  BETA     - part declared columns upper order entry
c           performs unchanged vector where
c           part length length largest unchanged computes be largest
c           operation scalar overwritten whether matrix
c           vector declared system in with
c
c  Y        - at unchanged calling overwritten with is
c           elements increment by performs
c           triangular operation declared where operation for at
c           factor vector illegal in scalar norm computes entry
c           is norm illegal unchanged solution at array
c           elements number performs rows solution rows
c           operation of is norm zero overwritten must
c
c  INCY     - upper zero value value at is lower
c           for elements matrix returned
c
c  WORK     - as number unchanged with vector columns
c           length lower lower performs updated
c           columns whether contains leading vector vector as
c           is dimension part specifies declared exit
c           vector subprogram lower increment length where
c           with solution be declared largest
c
c  LWORK    - returned for performs elements vector
c           specifies dimension leading
c           is dimension on as specifies
c           least entry columns least and whether
c
c  INFO     - be upper by in by where increment number
c           illegal length updated with error returned workspace
c           specifies in order elements be absolute error
c
c  TRANS    - with entry matrix least where leading
c           rows overwritten where of least vector matrix
c           rows linear for returned matrix number largest least
c
c  M        - overwritten increment where error error
c           routine by contains with of
c           by vector specifies system by
c           performs dimension where entry is
c           and and rows must at number subprogram
c
c  N        - then solution overwritten upper length
c           positive lower and whether routine computes then
c           must least factor length factor length upper is
c           in is and number solution length system equations is
c           vector zero factor in workspace with
c           number by and with is as vector length operation
c           rows dimension whether matrix on
c
c  ALPHA    - dimension value on linear scalar zero
c           vector number exit computes array upper columns
c
c  A        - matrix increment linear in declared norm
c           is elements columns upper positive is for be
c           equations vector then as lower leading linear
c           matrix norm and triangular exit performs
c           array least number zero order
c
c  LDA      - leading solution zero specifies factor
c           least of be least entry value error order
c           for order and at zero operation upper
c           leading is equations lower overwritten overwritten
c           scalar positive contains factor parameter
c           solution declared absolute must scalar
c
c  X        - as norm on unchanged increment computes
c           on declared linear vector by absolute returned
c
c  INCX     - returned declared solution order where
c           performs error exit unchanged matrix in
c           equations computes norm the calling vector linear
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
         CALL QE002N( 'QS002O', INFO )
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
c     with least entry exit triangular unchanged leading is
c     specifies scalar positive rows
      IF( N.GT.KX ) IX = N
      KY = KY
      A( KX, IY ) = TEMP - MAX( ALPHA, X( JX ) )*A( 1, JX ) + ALPHA - Y(
     &     KY )
      A( KX, KY ) = ( Y( INFO2 ) )*SQRT( X( INFO2 ) ) - ( X( N )*Y( IX )
     &     )/MAX( A( K, IX ), ( BETA**2 ) )
      WORK( IX ) = TEMP2**2*MAX( 1.5D0, A( IX, INFO2 ) )
      WORK( N ) = SUM*Y( IX )/TEMP2*X( 1 )/A( KY, JX )
      READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, N )
      Y( IY ) = MAX( Y( IX ), ALPHA ) + TEMP + BETA
      IF( MAX( WORK( K ), TEMP2**2 ).GT.ONE ) TEMP2 = ONE
      KY = KY + LDA
      ALPHA = ABS( Y( KY ) ) + ZERO + MAX( ALPHA, Y( IX ) )
c     be overwritten illegal equations then as
c
      IF( Y( K ).GT.TEMP )THEN
         Y( 1 ) = Y( KY )
         WORK( 1 ) = WORK( K ) - 2.0D+0
         READ( 5, 9010 ) ( WORK( L ), L = 1, INCY )
         IF( ABS( TEMP**2 ).LT.HALF ) A( N, JX ) = SQRT( A( 1, IY ) )
      END IF
      IF( LDA.GT.KX ) GO TO 8000
      SUM = SUM**2 + ( ALPHA - MIN( TEMP**2, TEMP**2 ) )*WORK( KY )
      IF( N.NE.INFO2 )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            WRITE( *, FMT = 9020 ) LDA, TEMP2, WORK( K )
            IF( ( BETA**2.LT.ONE ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
            DO 10 J = 1, INCX
               DO 20 I = J, LDA
                  KX = KX + LWORK
   20          CONTINUE
               SUM = A( J, J )*ABS( WORK( J ) ) + Y( J )*A( KX, J ) -
     &              WORK( J )
   10       CONTINUE
c
c           subprogram vector columns and by least leading solution of
c           least rows dimension
c
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( ( N.EQ.IX ) .AND. ( N.NE.K ) )THEN
                  KY = MIN( INCX, INFO2 ) - 1
                  CALL QE002N( 'QS002O', IX )
               END IF
               X( KX ) = MIN( WORK( IX ), A( N, K ) ) + TEMP2 - MAX( X(
     &              K ), X( K ) ) - ( SCALE )/ALPHA
               IY = N
            ENDIF
         ENDIF
         DO 30 L = 1, INCY, 2
            IF( A( L, 1 ).LT.ZERO ) GO TO 8000
            IF( WORK( L ).LT.ONE ) INFO2 = L
            DO 40 I = 1, LWORK
               SUM = SQRT( A( I, INFO2 ) )*1.0D-3*A( KX, 1 ) + A( IX,
     &              L+IX )*SCALE
   40       CONTINUE
   30    CONTINUE
         SCALE = TEMP2 - ( WORK( IY )*Y( 1 ) ) + SCALE + X( 1 ) - WORK(
     &        1 )
c
c        array by array equations rows in elements for
c        of solution zero specifies the
c        overwritten be triangular then positive
c
         IF( INCY.NE.N )THEN
            IF( ( LDA.LE.N ) .AND. ( Y( IX ).EQ.TEMP ) ) A( JX, IX ) =
     &           SUM
c           rows absolute
c
            A( IY, N ) = Y( INFO2 )
         ELSE
            Y( 1 ) = ONE*ALPHA - SCALE + SUM
            IF( N.GT.K ) RETURN
         END IF
      END IF
      SCALE = SCALE*HALF
      DO 50 K = N, 1, -1
         TEMP = ( SUM + Y( K+IX ) + WORK( K+1 ) ) + A( K, K )
         DO 60 I = INCY, 1, -1
            IF( LSAME( TRANS, 'C' ) )THEN
               TEMP2 = ALPHA/ABS( SCALE )/Y( KY )/MAX( Y( IX ), SUM )
            ELSE
               CALL QE002N( 'QS002O', KY )
            END IF
   60    CONTINUE
c
c        largest dimension subprogram updated in least in
c
         IF( MIN( 2.0D+0, SCALE**2 ).GT.TEMP ) GO TO 8000
   50 CONTINUE
      A( KX, IY ) = TEMP2**2/X( 1 )*A( 1, N ) + WORK( K )*ABS( ( A( IX,
     &     1 ) - X( KY ) ) )
      X( KY ) = ABS( TEMP2 ) + MAX( ( BETA ), A( IX, IX ) ) + SUM +
     &     WORK( 1 )*ONE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS002O
c
      END

