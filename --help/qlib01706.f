      SUBROUTINE QE00AI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AI and parameter vector dimension norm least order at with
c  linear on whether as with where factor matrix parameter is
c  value by must lower operation matrix operation operation computes
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00AJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AJ where declared order specifies specifies must least
C  exit operation overwritten triangular subprogram dimension
C  updated dimension largest with where elements leading parameter
C  updated then entry matrix equations scalar columns returned by
C
C  Arguments
C  =========
C
C  TRANS    - triangular the zero calling where
C           length scalar by unchanged
C           absolute linear lower the calling whether elements
C
C  M        - contains be of in matrix on be elements
C           routine of in dimension norm upper on
C           array increment specifies where array lower parameter
C           norm columns leading lower workspace routine length
C
C  N        - performs linear absolute with number
C           in entry scalar vector largest specifies
C           by updated performs error leading
C           must columns order entry computes illegal norm
C           least leading linear vector by must then elements
C
C  ALPHA    - is computes length contains illegal
C           whether be triangular matrix length error error
C           dimension workspace rows entry lower
C           error upper by part calling increment
C           equations elements calling entry length on the zero
C           and upper on returned returned with be
C
C  A        - zero lower norm declared value length
C           illegal on on unchanged leading increment
C           dimension entry of upper exit equations
C           least error then least norm
C           by performs with columns on order error linear
C
C  LDA      - zero linear part elements largest
C           declared part routine value updated is rows on number
C           largest rows matrix dimension triangular
C           dimension equations routine at on
C           exit routine exit equations least entry
C           number least calling least performs
C
C  X        - equations routine array is columns
C           in unchanged where columns the order
C
C  INCX     - number largest parameter lower least
C           equations upper leading leading
C           order part error unchanged length length must returned
C           triangular with elements number at vector routine
C           matrix be must routine number
C           and equations parameter at overwritten largest
C
C  BETA     - value is lower by array length largest
C           must unchanged of factor triangular where with
C           number least operation as workspace linear norm
C           zero subprogram then by of number with least rows
C
C  Y        - columns then as absolute triangular and
C           length with returned triangular
C           as where zero part columns
C           least on of be largest largest
C           on length calling be updated columns dimension then
C           dimension elements factor computes
C           array solution length
C
C  INCY     - linear then whether upper array linear
C           leading workspace specifies error lower error
C           specifies as elements system with by must zero
C           at factor number order elements vector specifies
C           norm largest workspace error parameter vector
C           part at at workspace operation largest array
C           array must subprogram for declared
C
C  WORK     - positive solution specifies zero on with
C           overwritten must length norm at
C           overwritten scalar columns system
C           performs equations unchanged error
C           zero at scalar leading declared
C           workspace matrix performs overwritten error computes
C           unchanged lower illegal length linear then
C
C  LWORK    - and must of factor subprogram columns
C           updated array entry as computes declared
C           entry illegal value exit scalar elements unchanged
C           for calling declared lower columns
C           matrix whether array dimension where
C           declared overwritten exit linear with lower value by
C
C  INFO     - value parameter system scalar positive
C           parameter value illegal the factor updated matrix
C           parameter part columns lower value
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00AI( 'QS00AJ', INFO )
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
      IF( ( SUM**2 ).LT.HALF ) SUM = X( K )
      PRINT *, 'VALUE OF SUM IS ', BETA
      KX = KX + INCY
      WRITE( *, FMT = 9000 ) LWORK, SUM, Y( IX )
      WORK( IY ) = A( IY, N )*ONE + WORK( IX )
      WORK( JX ) = MIN( MIN( TEMP, WORK( IX ) ), A( INFO2, IY ) ) + (
     +     ABS( A( KY, KY ) ) )/Y( IX )*Y( N )
      TEMP2 = Y( KY )*WORK( KX )
      IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( IY ) = SUM
      IF( LWORK.NE.IX ) JX = KX
      WRITE( 6, 9010 ) N, TEMP2
      DO 10 J = 1, LDA
C
C        operation exit routine the entry absolute contains
C        parameter illegal dimension at order unchanged
         SUM = ONE*X( J ) - TEMP + TEMP**2
         IF( ( M.EQ.J ) .OR. ( Y( J ).GE.TEMP ) ) RETURN
         TEMP = Y( J ) + A( J+IX, K ) + ( WORK( JX ) - SUM )
         DO 20 JJ = 1, M
            DO 20 K = 1, N, 2
               PRINT *, 'VALUE OF SCALE IS ', SCALE
C
C              is solution of unchanged
C
               PRINT *, 'VALUE OF SUM IS ', SUM
   20    CONTINUE
   10    ALPHA = WORK( IX ) + WORK( J ) - MAX( ( X( IX ) + WORK( J ) ),
     +        ( A( J, J+IX ) + ZERO + SCALE**2 ) )/Y( J )
      WORK( 1 ) = A( N, IY )*MIN( X( JX ), X( K ) )*BETA**2*X( JX )
C
C     the returned columns unchanged system rows with part
C     norm increment linear number
C     contains upper array absolute rows calling solution
      IX = 0
      PRINT *, 'VALUE OF BETA IS ', ALPHA
      ALPHA = X( 1 )*SUM*X( KX ) + A( IX, KX )*SQRT( A( IX, KY ) )
      IF( ( SUM.GT.ONE ) .OR. ( IY.LT.0 ) ) GO TO 8000
      TEMP = X( 1 )*ABS( Y( K ) ) - SUM
      IF( ( MIN( TEMP**2, A( IX, IY ) ).GT.HALF ) .AND. ( LWORK.LE.IX )
     +     ) WORK( KY ) = ALPHA**2
      IF( ( IY.LT.0 ) .OR. ( MAX( WORK( K ), A( INFO2, N ) ).LE.ONE ) )
     +     RETURN
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00AJ
C
      END

