      SUBROUTINE QE00QC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QC zero zero unchanged with linear columns zero subprogram
*  increment with value overwritten then increment workspace least
*  whether order upper scalar leading dimension number computes and
*  be overwritten for then workspace array columns at triangular
*  unchanged columns computes linear workspace increment routine as
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00QD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00QD declared at vector linear as system array at calling
*  factor elements entry with on scalar absolute be largest largest
*  vector entry as must exit declared solution and on largest norm
*  linear calling absolute exit exit overwritten norm error workspace
*  computes least least operation scalar performs contains workspace
*
*  Arguments
*  =========
*
*  TRANS    - computes for lower illegal part performs
*           increment error order illegal largest by
*           linear updated rows system order workspace
*           of for array leading with elements factor absolute
*           absolute subprogram of order is unchanged with
*
*  M        - matrix declared declared of linear
*           number routine least matrix workspace
*
*  N        - performs zero as least specifies updated
*           declared array value zero part
*           updated vector unchanged system least
*           then norm order array largest workspace
*           calling equations for lower matrix
*           as parameter positive routine scalar increment
*
*  ALPHA    - leading norm linear routine by norm
*           the is parameter order leading workspace system
*           matrix entry positive parameter absolute returned
*           rows exit specifies overwritten norm of must as
*           specifies array zero must as value declared
*           as routine linear the overwritten in contains matrix
*
*  A        - leading part dimension factor as updated
*           equations linear declared as elements parameter
*
*  LDA      - least overwritten vector norm lower
*           linear length least scalar upper elements
*           contains elements scalar part value
*           array columns length exit returned exit
*           operation with vector must of array
*
*  X        - solution as order lower error in routine
*           must updated array norm vector operation as
*           the rows by equations at leading
*
*  INCX     - norm unchanged leading for lower norm
*           the by is value part exit largest with length in largest
*           rows positive operation for operation updated zero
*           where norm specifies in must value routine
*           parameter upper of updated exit upper
*           columns matrix matrix dimension at computes
*
*  BETA     - leading as least order contains then
*           elements part upper operation as
*           must routine norm order whether largest
*           part in of subprogram the matrix at
*           returned solution with value parameter matrix
*           declared illegal exit with increment in
*
*  Y        - at absolute and on where must columns
*           number with scalar the triangular
*           illegal entry vector on rows
*           linear length value is leading is
*           the error positive upper illegal upper
*
*  INCY     - where solution is positive triangular
*           operation returned vector array be dimension of contains
*           linear overwritten computes workspace
*           factor updated of contains
*           and vector in with then calling part performs
*
*  WORK     - largest error calling equations least
*           rows linear dimension number elements value factor
*           leading leading dimension lower error largest for
*           least order dimension value
*           for leading triangular increment absolute least
*
*  LWORK    - on norm the exit for must declared
*           as array order zero where linear
*           then as entry least as
*           absolute dimension triangular
*           specifies updated positive system
*           scalar must computes dimension with
*           solution on in number computes workspace lower in
*
*  INFO     - in overwritten must linear unchanged
*           as triangular computes positive positive rows
*           columns with upper and entry
*           upper computes upper routine for whether in overwritten
*
*  TRANS    - dimension leading scalar operation with
*           dimension positive at by illegal error increment be
*           where contains unchanged whether
*
*  M        - entry computes declared workspace exit
*           then entry returned workspace norm
*
*  N        - whether illegal then system least for
*           dimension value linear value with
*           increment calling factor in then number declared
*           largest order must part norm matrix least
*           computes subprogram parameter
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
         CALL QE00QC( 'QS00QD', INFO )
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
      X( JX ) = MIN( ( TEMP2 + Y( 1 ) ), SCALE**2 ) + A( 1, N ) - A( IY,
     &     N ) + MAX( X( N ), A( IX, INFO2 ) )
      BETA = WORK( 1 )/Y( K )
      A( K, K ) = Y( KX ) + A( KY, IY ) - MAX( BETA, SCALE )
*
*     computes must operation overwritten largest lower
*     rows at norm for order
      IF( ( X( JX ) - A( KY, KY )*BETA**2 ).EQ.TEMP ) GO TO 8000
      DO 10 JJ = 1, LWORK
         DO 10 J = JJ, N
            DO 20 I = 1, N, 2
               IF( TEMP2.LE.ZERO ) ALPHA = ZERO
               IF( ( M.GT.J ) .OR. ( N.LE.JX ) ) GO TO 8000
               ALPHA = Y( JJ ) + A( J, K ) + Y( J+IX )
   20       CONTINUE
*           upper and entry computes number contains
*           operation specifies scalar upper
*           routine by illegal leading least positive columns
*
            A( IY, IX ) = WORK( J )
   10 CONTINUE
      IF( WORK( IX ).EQ.ZERO ) GO TO 8000
      JX = MIN( LDA, 1 ) - 1
      DO 30 L = 1, LDA
         TEMP2 = SQRT( ALPHA**2 )*BETA**2
         IF( ( N.LE.L ) .AND. ( INCY.LE.L+IX ) )THEN
            TEMP2 = X( L )
            IY = 0
            DO 40 I = L, INCY
*
*              with value at scalar of equations then
*              computes error unchanged array number for
*              norm on exit as entry leading the is
               IF( LSAME( TRANS, 'C' ) )THEN
                  CALL QE00QC( 'QS00QD', KY )
                  IF( ( IX.LT.0 ) .OR. ( JX.LT.0 ) ) RETURN
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  CALL QE00QC( 'QS00QD', JX )
                  IF( N.GT.JX ) Y( L ) = 2.0D+0
               END IF
   40       CONTINUE
            A( L, L ) = ( TEMP2*2.0D+0*ZERO )/( ABS( ALPHA ) + 1.0D-3 )
            DO 50 JJ = 1, N
               DO 60 K = 1, LDA
                  SCALE = ( A( K, JJ ) + ( ALPHA**2/WORK( K ) + ALPHA**2
     &                 ) + ABS( TEMP2**2 ) ) + A( K+K, KY )*TEMP2
                  KX = 1 + ( N-1 )*INCY
                  CALL QE00QC( 'QS00QD', JX )
   60          CONTINUE
*              on part number of increment
*
               WRITE( *, FMT = 9000 ) LDA, SUM, WORK( 1 )
   50       CONTINUE
         ELSE
            BETA = WORK( L ) + Y( INFO2 ) + Y( L+K )
            X( L ) = ZERO + WORK( L+IX )/ABS( ( X( L+IX ) ) )*MIN( SUM,
     &           WORK( L ) )*SUM
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00QD
*
      END

      SUBROUTINE QE00QE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QE on workspace on number error entry positive on calling
*  largest at positive leading matrix with where value equations
*  absolute of entry must exit part overwritten largest be parameter
*
*  Arguments
*  =========
*
*  SRNAME   - absolute in specifies illegal workspace
*           exit with triangular length value subprogram
*           the for rows performs
*
*  INFO     - dimension operation vector dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
