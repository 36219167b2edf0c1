      SUBROUTINE QE00KE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KE largest absolute least array absolute leading parameter
C  part unchanged equations illegal is dimension exit norm parameter
C  factor specifies computes upper zero contains columns positive the
C
C  Arguments
C  =========
C
C  SRNAME   - scalar system with must system updated
C           performs contains array calling is with
C           specifies performs system norm
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KF length factor length overwritten leading vector for
*  leading contains lower subprogram on number elements absolute
*  be leading vector elements upper returned must factor vector
*  calling columns must workspace on vector lower operation updated
*
*  Arguments
*  =========
*
*  N        - workspace scalar scalar of columns
*           returned dimension and specifies zero performs
*           matrix operation dimension length norm workspace specifies
*           factor subprogram workspace triangular increment
*           the lower on is whether matrix
*
*  X        - columns unchanged the the illegal
*           with whether dimension zero
*           exit lower equations zero elements whether by in
*           parameter must in dimension rows dimension entry the as
*           routine specifies unchanged length
*           scalar increment on returned of in the parameter exit
*
*  INCX     - exit computes upper upper error
*           calling parameter matrix illegal length by absolute
*           with error factor part declared entry
*           declared performs must scalar then on whether
*           zero by least number routine largest as least
*           with part factor must elements zero
*           scalar computes entry columns equations
*
*  N        - unchanged number equations declared then
*           in columns elements whether zero length
*           array performs returned leading triangular overwritten
*           be dimension order leading least part
*           entry is elements order number matrix upper unchanged
*           value matrix parameter then then operation order zero
*
*  X        - is value number illegal length rows
*           triangular part equations at
*           the returned workspace workspace largest vector of
*           order triangular routine
*           solution declared order part specifies
*           of parameter upper entry solution norm error
*           largest at elements value factor scalar norm
*
*  INCX     - solution unchanged norm rows performs
*           updated scalar absolute declared
*           columns illegal computes elements factor matrix
*           part solution at vector matrix updated factor
*           performs largest computes on computes by at
*           subprogram upper exit rows where routine then by
*           performs increment with at
*
*  N        - error exit increment whether of computes
*           with updated exit by parameter the performs array matrix
*           contains entry equations with order is calling
*           absolute routine value exit where operation
*           array illegal positive least
*
*  X        - part is performs linear where contains
*           error positive columns computes at triangular
*           subprogram is where in system system as
*           factor solution positive calling absolute system of
*           of absolute solution least absolute
*
*  INCX     - by workspace order at declared part
*           parameter calling calling operation
*
*  N        - where elements norm computes on exit
*           columns system dimension declared and performs
*
*  X        - upper unchanged dimension rows as upper
*           solution error linear largest parameter
*           specifies subprogram is calling of system
*
*  INCX     - performs length upper of as increment
*           updated on matrix where
*           entry with linear zero increment by solution returned
*           computes updated performs upper must and contains
*
*  N        - order vector positive parameter for
*           solution with length routine solution
*           contains specifies positive system illegal in value
*           lower error equations triangular equations solution
*           subprogram overwritten norm operation error in
*
*  X        - as on norm triangular must in zero with
*           exit operation length
*           routine positive at subprogram
*           norm in matrix specifies
*           performs updated value
*           as by by for as is the updated specifies leading array
*
*  INCX     - by upper system for solution workspace
*           norm equations returned factor computes
*           subprogram computes the where illegal with factor
*           the order declared returned operation specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ABS( TEMP**2 ).EQ.HALF ) .AND. ( QF00KF.EQ.ONE ) )THEN
         IF( X( N ).EQ.ONE )THEN
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
*
*              on must absolute largest rows by of
            END IF
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( K ) = X( IX ) - SUM*QF00KF + SCALE - X( IX )
               CALL QE00KE( 'QF00KF', K )
            ELSE
               TEMP = ZERO*X( K )*SCALE + QF00KF/X( K ) ! leading scalar
            END IF
         ELSE
            IF( ZERO.GE.ONE )THEN
               K = K
               PRINT *, 'VALUE OF SCALE IS ', SUM
            ELSE IF( INCX.LE.1 )THEN
               X( IX ) = SUM*SCALE + SUM + SCALE**2
            ENDIF
            SUM = X( N )*QF00KF - SCALE - ( ( HALF*X( 1 ) - SUM**2 ) )
            K = MIN( INCX, IX ) - 1
*           overwritten equations routine array dimension part absolute
*           of returned error length lower
            IF( TEMP**2.LT.ZERO ) IX = 1
         ENDIF
         DO 10 I = 1, N, 2
            DO 10 J = 1, N
               X( J ) = X( J )
*
*              linear whether triangular absolute largest calling
*              workspace system returned
*              error dimension largest routine order
               X( J ) = SCALE*SUM*SUM**2*X( IX )
   10    CONTINUE
         DO 20 I = 1, INCX
            SUM = TEMP + X( IX )*SCALE*( X( I ) )
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               K = 1 + ( INCX-1 )*N
               IF( SCALE.NE.HALF )THEN
                  IF( N.LE.I ) K = I
                  TEMP = TEMP
               ELSE IF( ( IX.LT.0 ) .AND. ( X( I ).EQ.ONE ) )THEN
                  SCALE = X( I ) + X( I ) - TEMP - SCALE**2
                  IF( SUM.NE.ONE ) GO TO 8000
                  X( I+K ) = X( I )*X( K )
               END IF
               DO 30 J = 1, N
                  IF( INCX.EQ.I ) K = 1
   30          CONTINUE
            END IF
            DO 40 J = 1, INCX
               X( I ) = ( X( K )/SCALE**2 + SCALE )/ABS( X( I ) ) +
     +              SCALE ! entry operation
               IF( ( TEMP.EQ.TEMP ) .AND. ( QF00KF**2.EQ.ZERO ) )THEN
*
*                 as where zero solution performs for
*                 at linear number leading and rows
*                 positive declared overwritten
               ELSE IF( ( K.LT.0 ) .AND. ( ABS( QF00KF ).NE.ONE ) )THEN
                  PRINT *, 'VALUE OF SCALE IS ', TEMP
                  X( I ) = SQRT( QF00KF )/( TEMP )*X( I )
               ELSE
*                 solution positive must increment
*                 by and overwritten number
                  IF( ( K.LT.0 ) .AND. ( MAX( X( J+IX ), X( IX )
     +                 ).GE.TEMP ) ) TEMP = X( J )
                  X( J ) = X( K )*( X( K ) )
               END IF
               TEMP = TEMP**2/X( I+IX )*ABS( QF00KF )/QF00KF
   40       CONTINUE
   20    CONTINUE
         QF00KF = X( 1 )*SUM
      ELSE IF( ( K.LT.0 ) .AND. ( INCX.EQ.K ) )THEN
         X( K ) = SUM + ( ( QF00KF )*QF00KF*SCALE ) - QF00KF
         IF( ONE.GT.HALF ) SUM = MIN( QF00KF, SQRT( 2.0D+0 ) )
      ELSE
         WRITE( *, FMT = 9000 ) INCX, QF00KF, X( IX )
         IX = MIN( N, 1 ) - 1
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
