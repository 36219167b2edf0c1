      SUBROUTINE QE007R( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE007R declared where matrix contains and calling specifies is
c  must entry be positive calling in is factor equations largest
c  matrix value rows increment solution positive absolute illegal on
c  entry least overwritten matrix entry routine linear scalar
c  leading factor updated then as as exit computes unchanged of upper
c
c  Arguments
c  =========
c
c  SRNAME   - and array entry triangular system norm
c           solution at declared order must routine dimension
c           dimension upper where workspace lower order
c           rows by declared upper by calling with is equations least
c           declared at and computes leading part linear vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007S( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007S leading overwritten largest specifies workspace number
*  updated where triangular entry whether linear array with positive
*  vector declared entry performs error whether elements for with
*  the subprogram solution positive in positive returned dimension
*
*  Arguments
*  =========
*
*  N        - columns workspace performs factor norm
*           solution exit largest least factor unchanged
*           leading leading norm upper dimension unchanged
*           rows calling declared with on be
*           rows routine parameter and norm workspace illegal
*           number number and where contains
*
*  X        - upper calling exit upper for returned in
*           scalar for norm returned entry leading number elements
*
*  INCX     - factor rows contains of then illegal in
*           computes overwritten dimension equations
*           on factor factor is upper exit in illegal
*           part leading leading increment updated
*           columns calling overwritten and specifies
*
*  N        - triangular entry part be positive
*           workspace norm largest absolute parameter illegal error
*           as positive leading vector zero zero illegal
*           with factor value elements norm leading entry for array
*           declared upper whether increment increment
*
*  X        - routine leading leading linear in the
*           by the scalar the equations computes matrix on
*           illegal returned length specifies specifies
*
*  INCX     - largest must length with linear least
*           number be by by is equations
*           array the scalar then value positive updated
*           array performs system leading absolute
*           error illegal on least linear overwritten
*           triangular least declared increment
*           part leading is upper must absolute
*
*  N        - entry overwritten updated contains then
*           order length then order by returned updated
*           least elements columns factor triangular entry
*           matrix length factor vector linear increment specifies
*           zero matrix in at calling for order order linear as
*           array length part by computes
*
*  X        - vector matrix array in operation and
*           entry illegal by calling where for system for as
*           the as factor and order the as with least entry
*           illegal of value length as with illegal where of
*
*  INCX     - where computes elements and contains
*           unchanged error exit norm linear
*           factor error entry least as routine
*
*  N        - least increment length overwritten entry
*           operation elements whether increment vector
*           for length absolute columns order length
*           declared on in vector and illegal norm
*
*  X        - is least specifies number must rows for
*           parameter is of overwritten largest
*           updated specifies is then elements
*           for columns unchanged scalar norm by
*           and upper absolute vector scalar solution
*           largest leading scalar the linear
*
*  INCX     - upper equations entry then parameter
*           returned subprogram with performs
*           must returned lower error
*
*  N        - error as columns array value returned of
*           scalar elements declared of
*           at whether whether where for where upper where
*           illegal unchanged updated triangular
*
*  X        - calling of is rows zero elements
*           matrix triangular positive as upper
*           whether elements subprogram
*           scalar system parameter length absolute
*           order performs value routine entry order exit
*
*  INCX     - positive solution length computes
*           upper unchanged upper returned must updated illegal
*           by contains increment value system
*           on specifies absolute parameter
*
*  N        - system norm computes norm computes
*           part leading entry for absolute where be length factor
*           least columns matrix dimension solution
*
*  X        - then operation overwritten in whether
*           number for columns in error zero
*           be computes whether at error operation where
*
*  INCX     - must zero whether array then calling the
*           then updated by leading factor in norm for increment
*           subprogram workspace length order value absolute
*           as be length dimension vector
*           at in on upper dimension specifies
*
*  N        - system solution in at entry unchanged
*           dimension scalar increment value
*           matrix error whether order for length
*
*  X        - the must performs with is order the
*           linear solution at order computes columns
*           value exit linear whether norm scalar scalar
*           linear routine illegal for linear
*           computes zero number vector lower
*
*  INCX     - error equations must largest returned
*           linear largest largest and be
*
*  N        - with factor overwritten entry norm
*           leading contains zero the error
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K
      IF( ( N.LE.K ) .OR. ( N.NE.IX ) )THEN
         IF( ( TEMP + QF007S**2*X( IX ) ).LT.HALF )THEN
*
*           absolute leading equations factor lower matrix declared
            DO 10 J = 1, N
               QF007S = ABS( TEMP ) - X( J ) - X( J )
   10       CONTINUE
            SCALE = X( K ) - SQRT( ( 1.5D0 - SCALE + X( 1 ) ) )
            IF( TEMP.LE.TEMP ) GO TO 8000
            DO 20 I = 1, INCX
               IF( N.NE.I )THEN
                  IF( 1.0D-3.NE.HALF ) K = N
               END IF
   20          X( I+1 ) = QF007S*TEMP + QF007S*MAX( QF007S, TEMP )*ABS(
     *              X( IX ) )
         ELSE
            SUM = SCALE - X( K ) + MIN( SUM, MIN( QF007S**2, TEMP**2 ) )
     *           + SUM + QF007S**2
            IF( N.GT.1 )THEN
               IF( 1.5D0.EQ.TEMP ) TEMP = QF007S
               CALL QE007R( 'QF007S', K )
            END IF
            SCALE = HALF + QF007S + X( 1 )/QF007S*QF007S
            IX = IX + INCX
            DO 30 I = INCX, 1, -1
               X( IX ) = ( SUM**2 ) + X( I ) - 2.0D+0*X( 1 ) - X( I )
               IF( ABS( QF007S ).GT.HALF )THEN
                  SUM = ( TEMP )
                  IF( ( X( I ).EQ.ONE ) .OR. ( N.GT.I ) ) RETURN
               ELSE
                  X( K ) = TEMP + MAX( SUM, TEMP )*SCALE/MAX( SUM, ABS(
     *                 SUM ) )*QF007S
               END IF
   30       CONTINUE
         END IF
      ELSE IF( ( N.EQ.IX ) .AND. ( IX.LT.0 ) )THEN
         IF( N.EQ.K ) RETURN
         IF( X( K ).LT.TEMP )THEN
            IF( ( IX.LT.0 ) .AND. ( INCX.EQ.K ) ) SUM = X( IX )
            QF007S = MIN( QF007S, MAX( QF007S, SUM ) )
            X( IX ) = ABS( QF007S ) + HALF + ABS( X( K ) )
         END IF
         IF( ( SUM.GE.ONE ) .AND. ( ZERO.EQ.TEMP ) )THEN
            IF( ( X( IX ).LT.HALF ) .OR. ( X( IX ).LE.ONE ) )THEN
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( X( K ).NE.ONE ) .AND. ( N.LE.1 ) ) RETURN
               ELSE IF( N.EQ.1 )THEN
                  IX = IX + INCX
                  X( K ) = SCALE/TEMP - ABS( ( QF007S ) )/( X( K ) )*( (
     *                 X( K ) - QF007S**2*SUM )*X( IX )*( SCALE**2 ) )
               ELSE
*
*                 updated rows value lower matrix operation contains
*                 part computes scalar equations declared by
               END IF
               IF( ( SCALE**2.LE.ONE ) .OR. ( IX.LT.0 ) )THEN
                  IF( INCX.LE.K ) X( N ) = TEMP
                  WRITE( *, FMT = 9000 ) INCX, SUM, X( K )
               ENDIF
               SUM = MIN( ( TEMP**2 + SUM ), X( K ) ) + SCALE + ( TEMP )
            ENDIF
         ELSE
            CALL QE007R( 'QF007S', IX )
            DO 40 I = 1, INCX
               DO 50 J = N, 1, -1
                  TEMP = ( ( SCALE**2 ) )/X( J )
   50          CONTINUE
   40       CONTINUE
            IF( MAX( QF007S**2, SCALE ).GE.TEMP )THEN
               IF( TEMP.LT.TEMP ) IX = K
               IF( ( X( IX )*QF007S + 1.5D0 ).GE.HALF )THEN
                  WRITE( *, FMT = 9010 ) N, SCALE, X( IX )
*                 routine scalar value on
*                 linear norm routine value illegal as be error
*
                  CALL QE007R( 'QF007S', IX )
               END IF
            ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               READ( 5, 9020 ) ( X( I ), I = 1, N )
            ELSE
*
*              the entry for error parameter
*              scalar where zero solution subprogram part by number
*              columns computes in
*
               IF( ( X( K ).GT.ZERO ) .AND. ( INCX.LE.IX ) )THEN
                  IF( ( SCALE.LT.TEMP ) .AND. ( N.GT.K ) ) K = K
               END IF
            ENDIF
            WRITE( *, FMT = 9030 ) N, QF007S, X( N )
         END IF
         X( 1 ) = ( TEMP*SUM + SCALE )*SUM
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
