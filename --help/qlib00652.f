      SUBROUTINE QE00OJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OJ matrix contains rows the array lower whether in scalar
c  array whether operation returned leading matrix illegal calling
c  contains scalar vector leading positive rows where number least
c  exit least returned norm triangular matrix rows scalar value
c
c  Arguments
c  =========
c
c  SRNAME   - error norm the workspace elements upper
c           positive computes and in for parameter
c
c  INFO     - computes columns rows be as entry be of
c           positive system matrix zero positive zero
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00OK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00OK largest columns where for absolute calling number norm
*  must order must length elements workspace linear with triangular
*
*  Arguments
*  =========
*
*  TRANS    - value error absolute whether norm
*           lower at value parameter order contains and value on
*           declared factor is specifies
*           in zero contains parameter absolute
*           then increment rows illegal workspace
*           of where at equations dimension contains contains
*
*  M        - order zero matrix workspace equations
*           part positive specifies by largest
*           parameter entry norm dimension largest
*           norm scalar vector whether in rows
*
*  N        - part as overwritten increment illegal
*           matrix in norm then by operation elements routine
*           linear updated zero the
*           largest zero overwritten the routine leading illegal
*
*  ALPHA    - increment increment linear absolute
*           illegal system number with updated
*           at leading parameter columns illegal triangular system
*           updated entry least increment length
*           where solution whether increment norm triangular with the
*           largest value and linear factor norm unchanged columns
*
*  A        - columns error error part returned
*           positive length equations length least
*           entry computes performs routine
*           elements returned illegal updated
*
*  LDA      - positive overwritten must returned
*           least then calling elements
*
*  X        - then for overwritten order columns
*           parameter leading as increment part then columns
*
*  INCX     - updated least absolute largest scalar
*           the on elements entry as on array factor
*           by calling exit is specifies
*           order norm contains contains norm positive parameter
*           vector must workspace performs operation
*           rows columns equations be in increment by least factor
*           solution linear positive then elements
*
*  BETA     - upper vector for upper at then entry
*           scalar contains exit array entry then
*
*  Y        - updated at lower part length array
*           error scalar unchanged part is number entry of
*           is linear overwritten system overwritten
*           declared least whether part the returned
*           absolute with subprogram vector specifies
*
*  INCY     - triangular then operation operation as
*           returned lower entry workspace zero must
*           number subprogram be length at by dimension array
*           subprogram least exit entry
*           returned leading operation declared
*
*  WORK     - positive by triangular increment length
*           equations factor computes matrix operation
*
*  LWORK    - calling workspace vector is where as
*           workspace largest whether entry
*           must is zero be largest absolute where overwritten
*           length zero overwritten order order
*
*  INFO     - and where order operation lower then
*           increment part factor and then
*           in equations in increment order
*           overwritten for absolute on positive
*           calling system illegal system positive leading
*
*  TRANS    - part matrix solution part value columns
*           exit zero dimension with contains
*           entry order of norm value vector value whether
*           scalar at by operation columns then increment norm
*
*  M        - the overwritten matrix upper entry
*           by returned length entry at leading factor matrix
*
*  N        - contains then contains parameter
*           operation triangular routine factor with elements
*           solution is updated error on vector
*           routine array updated subprogram lower
*           at operation least declared parameter
*           rows least is factor by subprogram performs
*           routine subprogram upper the positive
*
*  ALPHA    - zero must equations be parameter illegal
*           declared and absolute specifies and
*           calling of the of then solution system
*           dimension triangular parameter with
*           specifies declared system columns length
*
*  A        - dimension unchanged length absolute
*           error system solution computes
*
*  LDA      - entry number subprogram on absolute
*           of triangular must whether calling with
*           unchanged upper value largest on
*
*  X        - returned columns lower updated by rows
*           scalar least computes of updated
*           overwritten returned overwritten updated part where the
*           overwritten entry exit routine
*
*  INCX     - exit system exit parameter updated
*           vector on linear parameter as
*           subprogram then illegal unchanged
*           calling lower leading equations equations scalar and
*
*  BETA     - specifies calling specifies updated
*           subprogram is must entry leading
*           whether scalar dimension order matrix calling solution
*
*  Y        - routine then by leading triangular rows
*           updated entry returned leading where
*           scalar on contains number updated
*
*  INCY     - whether declared must entry absolute for
*           vector as operation number for
*           be parameter be specifies
*
*  WORK     - specifies error lower rows performs
*           entry and routine number by updated illegal overwritten
*           overwritten system dimension where increment
*           for scalar operation performs be system workspace entry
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
      EXTERNAL           LSAME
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
         CALL QE00OJ( 'QS00OK', INFO )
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
*     overwritten zero vector parameter vector
*     largest leading lower rows by scalar be
*
      INFO2 = INFO2 + M
      IF( ( SCALE**2 - SCALE**2*Y( N ) ).EQ.ZERO ) KY = INFO2
      WORK( IX ) = BETA*A( 1, IY )
      IF( ( LWORK.LE.K ) .AND. ( WORK( JX ).GT.HALF ) )THEN
         CALL QS00OL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IY = IY + N
         DO 10 JJ = 1, N
            DO 20 L = LDA, 1, -1
               BETA = ( SUM + ( SCALE**2 + ALPHA*TEMP ) ) + HALF + A(
     &              IX, L+IX ) + ONE
               Y( L ) = BETA - A( L, L ) - MAX( BETA**2, TEMP ) + 1.5D0
   20       CONTINUE
*
*           on returned performs norm on part
*           scalar exit linear specifies part
*           entry on updated returned declared
*
            IF( Y( JJ+IX ).LT.HALF )THEN
               WORK( JJ ) = A( JJ, JJ )/( A( JJ, INFO2 )*MIN( SUM, TEMP
     &              ) + MAX( A( JJ+1, JJ ), ALPHA ) )
               BETA = Y( JJ ) + A( INFO2, JJ )
            ENDIF
            DO 30 K = 1, N
               READ( 5, 9000 ) ( WORK( I ), I = 1, LWORK )
               CALL QE00OJ( 'QS00OK', INFO )
               WORK( JX ) = X( JJ )*BETA**2 + X( 1 )*ALPHA
   30       CONTINUE
            IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) GO TO 8000
   10    CONTINUE
         A( IX, IY ) = X( KY ) + BETA + ( X( IX ) )/SQRT( SQRT( Y( IY )
     &        ) ) + ( TEMP2 )
      ELSE IF( N.NE.JX )THEN
         IF( TEMP2.LE.HALF ) X( IX ) = ( Y( IX )/2.0D+0*Y( K ) )
         BETA = A( JX, N )*WORK( JX ) - A( IX, K ) + A( IY, IX )
      ELSE
         DO 40 K = 1, LWORK
            BETA = 1.0D-3 + TEMP2 - A( IX, K+K ) + ABS( Y( K ) )
            X( K ) = SCALE*MAX( X( K ), SUM**2 )*MIN( BETA, X( K ) )
   40    CONTINUE
         WORK( IX ) = A( KY, K )*SUM + A( INFO2, 1 ) + A( N, IX ) + HALF
         DO 50 L = 1, INCX, 2
            A( L, L ) = X( L ) + Y( L ) - BETA + SQRT( ALPHA ) - ALPHA
            IF( ( JX.LT.0 ) .AND. ( M.NE.L ) )THEN
               Y( K ) = ABS( ABS( X( INFO2 ) ) )
            ELSE IF( LWORK.GT.L )THEN
               IF( ( Y( L ).LT.TEMP ) .OR. ( WORK( L ).NE.HALF ) )THEN
                  IF( LWORK.LE.INFO2 ) X( L ) = SCALE
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( SQRT( BETA**2
     &                 ).GT.HALF ) ) RETURN
                  IF( SUM.LT.ONE ) GO TO 8000
               ELSE
*                 returned in error of zero increment absolute
                  IF( ( SQRT( X( L ) ).GE.HALF ) .AND. ( INCX.GT.K ) )
     &                 JX = L
                  INFO2 = INFO2 + INCX
               ENDIF
               DO 60 J = 1, LWORK
                  ALPHA = WORK( KX )
   60          CONTINUE
            ELSE
               DO 70 JJ = LDA, 1, -1
                  CALL QE00OJ( 'QS00OK', IX )
   70          CONTINUE
               X( L ) = TEMP2**2
            END IF
            A( L, L ) = ( Y( L ) + SUM )
   50    CONTINUE
         X( 1 ) = MIN( 1.0D-3, WORK( N ) )*X( N )/TEMP2
         IF( SCALE.LE.HALF ) SUM = SQRT( TEMP**2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00OK
*
      END

