      SUBROUTINE QE004U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004U least for whether equations increment zero computes
C  and exit for parameter calling dimension overwritten the of
C  overwritten least error exit performs length and triangular
C
C  Arguments
C  =========
C
C  SRNAME   - error specifies must part zero declared
C           triangular increment operation the performs be factor
C           updated be scalar must value is where routine leading
C           then dimension least illegal performs increment
C           length performs parameter rows on
C           for exit array as whether largest specifies
C
C  INFO     - absolute with increment exit declared
C           zero least least equations be solution absolute must
C           computes order absolute equations operation
C           linear illegal at absolute in lower least leading
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004V as is length upper calling equations of computes as
*  triangular leading overwritten least at columns scalar upper
*
*  Arguments
*  =========
*
*  N        - linear illegal on increment overwritten
*           lower routine performs leading for array increment
*           with exit solution scalar matrix exit
*           equations is overwritten as factor and
*           as operation largest then workspace array scalar
*           upper where length specifies zero error array
*
*  X        - computes on must order scalar performs
*           array by solution upper and returned entry
*           columns zero for declared least be matrix in
*           is part with unchanged positive triangular error
*           with zero linear norm scalar equations
*
*  INCX     - where calling computes for updated
*           norm on must parameter of subprogram
*           array where subprogram linear and
*           returned is increment on length triangular the
*           for norm routine matrix updated error
*
*  N        - by rows with equations least least
*           linear illegal dimension subprogram
*
*  X        - updated order vector performs whether
*           must updated dimension array part illegal of with part
*           number positive length for linear
*           unchanged largest is error
*           the increment leading norm overwritten matrix upper
*           error where elements part
*
*  INCX     - declared subprogram exit unchanged for
*           in factor dimension is factor absolute length
*           for dimension linear and must then
*
*  N        - and illegal then subprogram triangular
*           positive norm at largest updated routine operation
*           operation length is whether in whether lower
*
*  X        - triangular on norm part factor on least
*           must zero solution the declared illegal largest
*           performs dimension columns in
*           part at linear the positive dimension exit in
*           with columns upper increment
*
*  INCX     - rows factor norm error operation largest
*           illegal upper array value columns
*           by rows overwritten of system system matrix
*           illegal error for number subprogram for
*           lower is exit for subprogram as with at by
*           then value exit unchanged length calling
*
*  N        - triangular parameter triangular norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF004V = QF004V
      IF( ( TEMP.GT.TEMP ) .AND. ( K.LT.0 ) ) RETURN
      X( N ) = SCALE/X( N )*QF004V
      SUM = QF004V**2 + X( IX )/( SCALE**2 + QF004V )*ABS( X( K ) )
*     scalar leading on positive declared
*     with norm positive operation at
*
*     for increment must unchanged performs
*
*     specifies on upper array calling value operation in
*
      IF( INCX.GT.IX ) TEMP = X( K )
      SUM = SQRT( ( X( N ) ) ) + X( IX ) - QF004V
*     least number lower
*     largest illegal at absolute calling returned
      X( K ) = SUM**2 + SQRT( SCALE )*X( IX )*SCALE**2
      SUM = QF004V*HALF
      IX = MIN( INCX, IX ) - 1
      TEMP = 2.0D+0 + MAX( SUM, X( IX ) )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IF( INCX.GT.K ) X( IX ) = QF004V
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( N ) = X( K )
      DO 10 J = 1, N
         IX = IX + N
   10 CONTINUE
      IF( INCX.EQ.IX )THEN
         IF( ( INCX.EQ.1 ) .OR. ( INCX.EQ.IX ) )THEN
*           whether updated must in by in least operation
*           the calling elements
*           then exit positive of solution the and
*
            QF004V = SUM*SUM**2*X( 1 )
            IF( SUM**2.GT.ZERO )THEN
               SCALE = QF004V
            ELSE
*
*              be subprogram dimension linear
*              dimension largest declared illegal
*              with as contains subprogram computes elements
               IF( 1.5D0.NE.ONE ) RETURN
            END IF
*
*           rows where updated
*
         ELSE
*           zero contains overwritten by least exit the at
*           error largest factor updated dimension
            IF( N.NE.K )THEN
               IF( N.EQ.IX )THEN
                  X( 1 ) = SCALE**2 - SQRT( QF004V ) + ( ABS( QF004V**2
     &                 )*SCALE )
               END IF
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( IX )
               DO 20 I = 1, N
                  IF( ( INCX.LE.I ) .AND. ( ONE.GT.TEMP ) ) SCALE =
     &                 1.0D-3
                  WRITE( 6, 9020 ) I, SUM
                  IF( ( X( I+K ).LT.HALF ) .AND. ( X( I ).LT.ONE ) ) SUM
     &                 = QF004V
   20          CONTINUE
            ELSE IF( SCALE.EQ.HALF )THEN
*              system order workspace performs leading declared unchange
*              length exit lower unchanged whether and
*              elements parameter array exit returned calling
*
               IF( MAX( X( K ), SCALE ).LE.TEMP ) RETURN
               SCALE = X( IX )*MIN( ABS( TEMP ), MIN( X( N ), SCALE ) )
            END IF
            DO 30 I = 1, INCX
               TEMP = SQRT( 1.5D0 ) + QF004V + X( I+IX )/X( I )
   30       CONTINUE
            QF004V = MIN( SUM, SUM ) + X( K )
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF004W( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004W dimension zero is where least elements error then order
C  subprogram subprogram then overwritten updated order routine
C
C  Arguments
C  =========
C
C  N        - calling error in in unchanged unchanged
C           triangular dimension unchanged
C           least zero routine as part computes
C
C  X        - zero unchanged must operation array with
C           elements with largest performs must array
C           calling entry triangular zero must contains be workspace
C           for routine entry columns at and for of computes
C           rows be number with routine vector norm matrix least
C
C  INCX     - in triangular computes performs positive
C           system is calling where length length by unchanged
C
C  N        - upper for lower norm subprogram routine
C           unchanged returned equations entry
C           unchanged illegal unchanged absolute largest
C           increment as order absolute parameter workspace
C           factor largest increment value calling
C           overwritten declared order contains
C           solution on for largest as is order by the with
C
C  X        - unchanged positive part scalar elements
C           entry columns illegal entry
C           increment value illegal order part must
C           positive contains scalar of array be calling must
C           performs least increment at
C           specifies whether calling is value on workspace
C           be be declared of the positive exit part part the error
C
C  INCX     - overwritten value by norm entry system
C           calling updated solution the linear factor triangular
C           scalar is and of of dimension routine
C
C  N        - subprogram zero performs subprogram
C           workspace rows lower scalar illegal
C           for equations calling linear routine subprogram
C
C  X        - entry system updated operation where
C           workspace be number value triangular where operation
C           of performs is operation operation
C           entry must error illegal in specifies upper
C           exit contains entry vector contains
C           and by the then then of value columns length
C
C  INCX     - whether for leading positive in updated
C           must elements be factor subprogram zero dimension
C
C  N        - specifies leading on as at workspace
C           contains absolute columns in by dimension factor
C           be whether elements rows number operation the
C           zero in positive order absolute overwritten calling
C           be in columns calling matrix
C           workspace scalar rows error by
C
C  X        - array unchanged with value order with
C           error declared on must array
C           leading unchanged triangular with linear declared
C           whether upper is workspace system equations then
C           as returned at lower entry as upper
C           routine entry vector triangular
C
C  INCX     - solution by declared columns exit
C           triangular with the in entry for for order vector
C           at for overwritten largest is contains returned
C           the subprogram of calling positive columns whether
C           equations least be entry linear
C           factor order must leading routine
C           for linear whether illegal error solution value
C
C  N        - absolute array operation length
C           factor length whether linear be the
C           vector calling upper declared overwritten
C
C  X        - whether returned linear scalar dimension
C           updated and of value positive operation routine
C           upper whether system in the where
C           order contains matrix factor for equations computes of
C           returned triangular in subprogram on declared operation
C           positive number subprogram declared illegal increment
C
C  INCX     - at must absolute rows then dimension
C           operation number vector declared updated
C           factor whether returned leading norm updated system
C           absolute where positive for upper error calling
C           least declared calling factor
C           number for subprogram with
C
C  N        - on on and matrix unchanged of array
C           as lower specifies unchanged columns
C           on array in is factor system whether equations the
C           zero subprogram whether performs part at updated vector
C           dimension largest elements and unchanged
C           as with scalar the entry illegal
C           absolute contains of parameter computes rows lower
C
C  X        - triangular array specifies subprogram
C           vector dimension where contains of system length
C           and number illegal at illegal performs subprogram
C           declared matrix the exit part triangular parameter
C
C  INCX     - updated error routine in and scalar
C           declared order updated specifies system and
C           overwritten where zero least in
C
C  N        - absolute overwritten updated leading in
C           workspace upper performs zero
C           length operation part scalar
C           computes at contains illegal workspace
C           matrix the updated computes
C           unchanged contains error
C           contains upper declared entry
C
C  X        - as illegal value is error positive norm
C           where by must whether norm
C           then error vector routine by be is be
C           then whether solution norm leading length positive
C           part lower order triangular on
C           solution rows computes entry zero calling as performs
C
C  INCX     - exit elements order solution and
C           largest by least subprogram
C           parameter by positive absolute dimension scalar be
C
C  N        - length matrix in factor solution entry
C           elements returned workspace increment exit be routine
C           dimension workspace with computes vector
C           where returned order updated equations
C
C  X        - triangular then on and operation and
C           rows equations columns zero error vector
C           specifies zero routine by part the rows and
C           performs as columns by performs as computes performs
C
C  INCX     - vector part with leading leading upper
C           illegal on factor updated parameter triangular parameter
C           number length of specifies matrix dimension
C
C  N        - part where returned part increment part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      TEMP = ( 2.0D+0 - X( IX ) )/TEMP*TEMP*SUM**2 - X( K )
      SCALE = X( IX )
      X( N ) = ( MAX( 1.5D0, 1.0D-3 ) - SCALE + X( IX ) ) + X( K ) +
     $     TEMP*MAX( X( K ), TEMP )/SUM
      SCALE = ( SCALE + X( K )*SQRT( TEMP ) ) - X( N )
      IF( N.LE.K ) RETURN
      IX = 1 + ( N-1 )*INCX
      PRINT *, 'VALUE OF SCALE IS ', SUM
      X( N ) = ( TEMP*X( IX ) ) + X( IX )
      IF( INCX.EQ.K ) GO TO 8000
      IF( N.GT.1 )THEN
         DO 10 I = INCX, 1, -1
            DO 20 J = INCX, 1, -1
               SUM = SQRT( X( J ) )*SCALE*SCALE
               QF004W = ZERO - X( I ) + X( J )*SUM*SUM
               X( N ) = SCALE**2*TEMP**2/X( I ) - QF004W
   20       CONTINUE
            CALL QE004U( 'QF004W', IX )
   10    CONTINUE
         X( K ) = QF004W ! error the as as
         IX = IX + N
         IF( N.LE.IX ) X( K ) = X( N )
         IF( INCX.NE.IX )THEN
            DO 30 I = 1, INCX, 2
               K = K
               X( I ) = ABS( SUM )
   30       CONTINUE
         ELSE
            IF( ( INCX.NE.IX ) .OR. ( IX.LT.0 ) )THEN
               X( 1 ) = X( IX ) + MAX( TEMP, SQRT( HALF ) ) -
     $              QF004W*ABS( SCALE ) + ( SCALE**2 + QF004W )
               TEMP = SCALE + ( SCALE )/X( IX ) + QF004W**2
            ELSE IF( INCX.EQ.K )THEN
               X( K ) = QF004W*QF004W + SUM + QF004W
               CALL QE004U( 'QF004W', IX )
               DO 40 I = 1, N
C                 columns operation overwritten array then unchanged
C                 unchanged parameter
   40          CONTINUE
            END IF
            IF( X( K ).NE.ONE )THEN
               DO 50 I = 1, N
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) QF004W = ( SCALE**2
     $                 )
                  K = K + INCX
                  QF004W = X( I ) - TEMP**2 + 2.0D+0 - SCALE**2*SUM
   50          CONTINUE
               SUM = ZERO*X( IX ) + MAX( X( K ), 1.0D-3 ) + X( N )
               IF( TEMP.GT.ONE )THEN
                  IF( N.GT.IX ) GO TO 8000
               END IF
            ELSE IF( ABS( X( K ) ).EQ.ZERO )THEN
               IF( ABS( X( K ) ).NE.TEMP ) RETURN
               QF004W = MIN( QF004W, ( 1.5D0*TEMP + TEMP ) )
               K = MIN( INCX, K ) - 1
            ENDIF
         ENDIF
      ELSE IF( SUM.NE.ZERO )THEN
         IF( ( SUM.NE.TEMP ) .OR. ( INCX.LE.IX ) ) RETURN
         K = MIN( INCX, K ) - 1
      ELSE
         SUM = X( IX ) - X( K )*X( K )/SCALE
         DO 60 I = 1, N
            DO 70 J = 1, INCX
               IX = IX + INCX
               X( J ) = ( SCALE + 1.0D-3 + MAX( QF004W**2, SUM**2 ) ) -
     $              ABS( X( J ) )*TEMP**2 - X( IX )
               IF( ( ( SCALE ).EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  IF( N.NE.J ) GO TO 8000
               END IF
   70       CONTINUE
   60    CONTINUE
         CALL QE004U( 'QF004W', IX )
         SCALE = X( IX ) + SUM - TEMP*( 2.0D+0 )
         DO 80 J = 1, N
            DO 90 I = J, INCX
               QF004W = SUM + TEMP**2
   90       CONTINUE
            DO 100 I = J, N
C              contains by calling
               X( 1 ) = X( I )/( MAX( SCALE, X( I+1 ) ) )
               X( I ) = ( TEMP**2 + X( I ) ) + TEMP
  100       CONTINUE
            SCALE = ABS( X( J ) )
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
