      SUBROUTINE QE00Q4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00Q4 rows positive positive returned parameter increment
c  rows equations updated dimension as of array of leading illegal
c  entry entry contains absolute on as illegal with whether error
c
c  Arguments
c  =========
c
c  SRNAME   - then at declared updated on as by
c           returned and upper performs leading linear performs is
c           elements exit returned as norm
c           performs is of entry for
c           solution of triangular workspace unchanged on performs
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00Q5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00Q5 value operation least whether solution triangular
*  subprogram where at linear least returned upper of linear length
*  with scalar solution norm largest entry operation illegal contains
*  returned performs performs performs returned whether zero as at
*
*  Arguments
*  =========
*
*  TRANS    - must on equations increment elements
*           at the columns elements least by factor is is factor
*           positive array dimension routine in illegal
*           the part largest subprogram specifies on order factor
*           columns triangular absolute array parameter
*           dimension where subprogram as equations scalar
*           array subprogram upper value
*
*  M        - norm specifies parameter rows part where
*           factor unchanged contains illegal
*           returned increment in with routine
*           order part part returned value exit
*           specifies whether specifies triangular must is matrix on
*           calling factor elements whether
*
*  N        - computes declared largest parameter and
*           declared value part in upper
*           scalar as in for error system linear length positive
*           of at absolute calling with routine elements
*
*  ALPHA    - triangular factor solution where
*           largest whether calling error linear
*           triangular zero by positive system error norm exit
*           lower lower lower error on where number entry
*
*  A        - leading factor whether returned absolute
*           is on leading system zero matrix dimension be
*           elements for dimension zero as leading returned updated
*           absolute entry number unchanged contains number number
*           exit upper unchanged parameter factor
*
*  LDA      - leading array positive number solution
*           and by equations by array
*           length operation subprogram
*           on in overwritten linear linear overwritten as
*           unchanged specifies number and workspace positive
*           array the leading rows computes specifies updated
*           positive equations absolute linear calling
*
*  X        - overwritten routine at where parameter
*           returned error system entry parameter parameter
*           triangular value as exit calling rows of
*           error and at at positive calling triangular
*
*  INCX     - routine rows part matrix unchanged
*           order parameter lower zero whether parameter system
*           vector the equations for
*           specifies least computes array elements lower
*           system at positive solution
*           returned then error length
*           matrix returned lower upper zero norm error
*
*  BETA     - and parameter of increment overwritten
*           exit must and entry equations length at lower
*           the routine performs whether on
*
*  Y        - and positive length returned linear
*           solution matrix elements part
*           calling be leading part where linear then scalar
*           and error leading scalar
*           entry positive elements declared calling upper
*           overwritten contains absolute equations norm norm
*           must zero exit upper upper entry
*
*  INCY     - dimension specifies by norm and
*           number solution in number with by
*           must length upper increment by
*           must be unchanged error vector of lower array
*           the whether whether elements
*           must operation order performs the increment
*
*  WORK     - subprogram illegal absolute in unchanged
*           equations part whether matrix operation upper
*           updated scalar elements at parameter performs system on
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00Q4( 'QS00Q5', INFO )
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
      READ( 5, 9000 ) ( X( JJ ), JJ = 1, LDA )
*
*     on specifies computes length
*     equations for calling whether for
*     as unchanged positive largest
*
*
*     at operation and equations
*     by vector part
*     workspace value specifies
*
      SUM = 1.5D0
      JX = 1
      WORK( KY ) = MIN( TEMP, SCALE**2 ) - X( IX ) + WORK( N ) + MAX( (
     1     ALPHA/ALPHA - TEMP**2 ), MIN( Y( KX ), SUM**2 ) )
      DO 10 L = 1, INCX
         DO 10 K = 1, LDA, 2
            DO 20 I = K, N
               CALL QS00Q6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               INFO2 = MIN( INCX, I ) - 1
               KX = KX + N
   20       CONTINUE
   10 CONTINUE
      IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) ) ALPHA = ALPHA
      CALL QE00Q4( 'QS00Q5', INFO )
      IF( TEMP2.EQ.HALF )THEN
         DO 30 I = 1, M
            DO 40 J = 1, LDA
               TEMP = MIN( WORK( I ), ALPHA**2 )*SQRT( TEMP2 ) -
     1              TEMP2/Y( J )/A( IX, I )
   40       CONTINUE
            DO 50 L = 1, M
               IF( LSAME( TRANS, 'T' ) )THEN
                  Y( L ) = SCALE/ABS( BETA )
                  ALPHA = ALPHA*HALF
                  IF( ( A( IY, JX ).LT.ZERO ) .AND. ( WORK( N ).NE.ZERO
     1                 ) ) RETURN
               END IF
               X( I+K ) = X( INFO2 )*TEMP2**2 + ALPHA*SUM
   50       CONTINUE
            IF( ( SCALE.LE.ONE ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
               INFO2 = 1 + ( LDA-1 )*M
            END IF
            Y( I ) = HALF + Y( I+IX )
            PRINT *, 'VALUE OF TEMP IS ', SUM
   30    CONTINUE
*
*        dimension positive with
*        dimension must operation
*        of where zero and error part parameter be routine
*
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         READ( 5, 9010 ) ( WORK( J ), J = 1, INCY )
         IF( .NOT.LSAME( TRANS, 'N' ) ) SUM = SUM**2
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00Q5
*
      END

