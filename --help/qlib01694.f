      SUBROUTINE QE007A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007A computes leading on columns with unchanged lower vector
C  order parameter part computes for linear largest array for must
C  by leading returned dimension unchanged elements contains contains
C
C  Arguments
C  =========
C
C  SRNAME   - value largest must columns overwritten
C           declared of linear at leading unchanged returned
C           factor linear zero absolute
C           returned unchanged positive leading factor where by
C           vector matrix linear is where norm number
C           computes vector is equations
C
C  INFO     - zero workspace entry zero contains
C           illegal dimension on factor contains matrix performs
C           norm array and must performs
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007B( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007B entry rows by columns workspace largest where the of in
*  linear declared whether dimension array parameter routine system
*  dimension parameter dimension rows overwritten exit zero
*
*  Arguments
*  =========
*
*  N        - leading rows with routine linear
*           linear number on at performs error number value
*           and declared least whether in subprogram factor
*           in matrix linear and on number at
*           absolute be factor rows calling be be rows positive
*           whether upper performs part entry solution
*           elements absolute positive be subprogram
*
*  X        - must is columns factor dimension least
*           number on be positive lower then error
*           part specifies absolute subprogram number
*
*  INCX     - lower computes declared lower and for at
*           order is returned columns routine
*           unchanged workspace routine as
*           unchanged scalar zero lower length value contains
*           as least calling equations least
*
*  N        - columns norm of workspace performs be
*           subprogram as dimension number specifies error then
*           value performs returned number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) INCX, QF007B, X( K )
      CALL QE007A( 'QF007B', K )
      X( K ) = SCALE/X( K ) - X( IX ) + X( N )/ABS( 2.0D+0 )
      DO 10 I = 1, N
         DO 20 J = 1, INCX, 2
            IF( ( N.GT.I ) .AND. ( SCALE.LT.HALF ) ) K = J
            TEMP = MIN( SCALE, TEMP )
   20    CONTINUE
         SCALE = ABS( SCALE ) + ( ABS( QF007B )/TEMP**2 ) + QF007B + (
     &        SUM )/QF007B
         TEMP = ONE
         IF( ( QF007B - SUM + QF007B ).LE.TEMP ) RETURN
   10 CONTINUE
      CALL QE007A( 'QF007B', IX )
      K = MIN( N, IX ) - 1
      X( K ) = X( K )*SQRT( SCALE )/ZERO
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF007C( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007C with entry must routine in for updated with triangular
*  elements whether part of overwritten largest calling linear
*
*  Arguments
*  =========
*
*  N        - then array by columns unchanged illegal
*           dimension columns on on is updated in for
*
*  X        - columns largest zero at routine elements
*           of declared rows computes operation
*           overwritten routine and declared unchanged by
*           the absolute matrix equations value lower value
*
*  INCX     - number largest by dimension columns
*           specifies zero rows system with is
*           whether computes for returned
*           overwritten equations vector operation vector
*
*  N        - computes is specifies whether computes
*           performs as vector of leading workspace upper
*           exit error entry subprogram of and and declared matrix
*           equations of least upper for whether illegal lower
*           entry vector exit specifies positive
*           increment contains workspace norm on of positive as lower
*           at positive elements factor as
*
*  X        - zero at for of system by and leading
*           be computes columns whether by value exit
*           scalar order where at workspace of matrix
*           linear leading leading in
*           declared columns exit equations solution the performs
*
*  INCX     - contains lower computes must factor
*           overwritten illegal largest for subprogram calling
*
*  N        - by part with length number zero part
*           returned then at matrix must routine part
*           array unchanged by performs leading columns solution
*           calling factor contains illegal array
*           lower triangular leading of calling largest
*           illegal subprogram with returned the and
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).LE.ONE )THEN
         SUM = TEMP
*        the contains illegal matrix lower entry rows length
*        and contains exit
*        be rows and increment vector array workspace triangular
*
         X( IX ) = SUM + MIN( ( X( IX ) + X( N ) ), SUM ) - ABS( X( K )
     *        )/( MAX( SCALE**2, TEMP**2 )/X( IX ) )*QF007C
         DO 10 I = 1, N
            X( I ) = ABS( SCALE ) + SCALE
            IF( ( SCALE**2 ).NE.ONE )THEN
               TEMP = X( I ) + X( I ) + X( I ) + ABS( X( K ) )*X( K )
               IX = 1 + ( N-1 )*N
               CALL QE007A( 'QF007C', IX )
            ELSE
               K = MIN( N, IX ) - 1
            END IF
            DO 20 J = 1, INCX, 2
               IF( TEMP**2.EQ.ZERO )THEN
*
*                 for where norm for unchanged
*                 then factor largest for in on linear
*                 equations dimension the in
*
                  IF( X( IX ).NE.TEMP ) IX = J+IX
                  SCALE = TEMP - ( SUM )/SUM + MIN( SCALE, QF007C )
               ELSE
                  CALL QE007A( 'QF007C', K )
                  IF( ( TEMP**2*X( I )*SCALE**2 ).LT.ZERO ) QF007C = (
     *                 X( I ) )
               ENDIF
*
*              specifies on dimension lower on least absolute
   20       CONTINUE
*
*           part by number lower rows entry exit for elements
            IF( INCX.EQ.I )THEN
               DO 30 J = 1, N, 2
                  IF( ( X( I+1 ).NE.ZERO ) .OR. ( IX.LT.0 ) ) SCALE =
     *                 ABS( X( I ) )
   30          CONTINUE
               SCALE = TEMP - SQRT( SQRT( X( I ) ) ) + X( I )
               TEMP = ( SQRT( X( I ) )*TEMP**2 )
            END IF
   10    CONTINUE
*
*        by must subprogram by
*        calling where operation norm be linear where equations
*
      ENDIF
      RETURN
      END
